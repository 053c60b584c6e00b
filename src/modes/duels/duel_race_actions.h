#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/activities/activity_base.h"
#include "meta/actions/screen_action_job_base.h"
#include "modes/duels/duel_race_items.h"
#include "modes/duels/emotes.h"
#include "server/actions/action_controller.h"

namespace mv8k::modes {

// What the duel's victory and defeat screens show; on a victory the player picks the emote to send.
class DuelRaceFinishActivity : public app::ActivityBase {
public:
    std::function<void(std::shared_ptr<EmoteData>)> completeHandler;
    std::shared_ptr<RaceFinishVersusDataBase> versusData = std::make_shared<RaceFinishVersusDataBase>();
    int32_t victoryPoints = 0;
    std::vector<std::shared_ptr<EmoteData>> emotes;
    std::shared_ptr<EmoteData> selectedEmote;

    void SetEmote(std::shared_ptr<EmoteData> emote) {
        selectedEmote = std::move(emote);
        MarkAsChanged();
    }
    void Complete() {
        if (auto handler = completeHandler) handler(selectedEmote);
    }

    static void Describe(engine::TypeBuilder<DuelRaceFinishActivity>& type);
};

// "DuelRace$Result": the victory screen (which sends the chosen emote) or the defeat screen.
class DuelRaceFinishActionController final : public server::IActionController<DuelRaceFinishActionDataItem> {
public:
    class RewardJob final : public meta::ScreenActionJobBase<DuelRaceFinishActionDataItem> {
    protected:
        bool StartJob() override;
        void OnDispose() override;
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;
        void HandleScreenCallback() override;

    private:
        void HandleActivityComplete(const std::shared_ptr<EmoteData>& emote);

        std::shared_ptr<DuelRaceFinishActivity> _activity;
        bool _sending = false;  // the emote is on its way: the action is consumed once it has gone
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<DuelRaceFinishActionDataItem>& action) override;
};

}  // namespace mv8k::modes
