#pragma once

#include <memory>
#include <string>

#include "forms/model/gui_form_info.h"
#include "meta/restrictions/restriction_data.h"
#include "modes/storyline/storyline_entries.h"
#include "modes/storyline/storyline_items.h"
#include "server/actions/action_controller.h"

namespace mv8k::modes {

// The finish screen: claim, or pay for the bonus and claim with it.
class StorylineRaceFinishActionController final : public server::IActionController<StorylineRaceFinishActionDataItem> {
public:
    static constexpr const char* BONUS_SOURCE = "RaceResultBonus";

    class RewardJob final : public server::ActionJobBase<StorylineRaceFinishActionDataItem> {
    public:
        void Cancel() override { CloseScreen(); }
        // The screen's "callback" and "claimBonus".
        void Claim();
        void ClaimBonus();

    protected:
        bool StartJob() override;
        void BeforeComplete() override { CloseScreen(); }
        void OnDispose() override;

    private:
        void OnBonusPaid(bool paid);
        void OnBonusApplied(bool applied);
        void CloseScreen();

        std::shared_ptr<forms::IGUIFormInfo> _formInfo;
        // While the bonus is paid and applied, further taps are ignored: it is spent and sent once.
        bool _bonusPending = false;
    };

    // The coins of "victoryCoins" in the soft currency as the only reward shown.
    static void FillFinishData(const StorylineRaceFinishActionDataItem& action, StorylineRaceFinishData& finishData);

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<StorylineRaceFinishActionDataItem>& action) override;
};

// Opens the map.
class OpenStorylineMapActionController final : public server::IActionController<OpenStorylineMapActionDataItem> {
public:
    class OpenMenuJob final : public server::ActionJobBase<OpenStorylineMapActionDataItem> {
    public:
        void Cancel() override {}

    protected:
        bool StartJob() override;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<OpenStorylineMapActionDataItem>& action) override;
};

// A storyline level completed: at least one of its tasks done.
class StorylineLevelCompleteRestrictionController final
    : public meta::IRestrictionController<StorylineLevelCompleteRestrictionData> {
public:
    // "Complete storyline level {0:00}" with the level's index; empty for a level not on the map.
    std::string GetTitle(const std::shared_ptr<StorylineLevelCompleteRestrictionData>& restriction) override;
    bool IsCompleted(const std::shared_ptr<StorylineLevelCompleteRestrictionData>& restriction) override;
};

}  // namespace mv8k::modes
