#pragma once

#include <cstdint>
#include <memory>

#include "forms/model/gui_form_info.h"
#include "meta/actions/screen_action_job_base.h"
#include "meta/rewards/reward_data.h"
#include "modes/core/race_finish_coins_data.h"
#include "modes/quick/quick_race_items.h"
#include "modes/road/race_finish_reward_job.h"
#include "server/actions/action_controller.h"

namespace mv8k::modes {

class IRaceVersusMemberData;
class QuickRaceManager;

// What the victory and defeat screens show.
class QuickRaceFinishData : public RaceFinishCoinsData {
public:
    std::shared_ptr<app::SceneInfo> level;  // the level raced, or none
    std::shared_ptr<IRaceVersusMemberData> user;
    std::shared_ptr<IRaceVersusMemberData> opponent;
    float finishTime = 0;          // s
    float opponentFinishTime = 0;  // s
    meta::RewardList rewards;
    int32_t pointCoins = 0;  // of the finish coins, those of the lit reward point

    static void Describe(engine::TypeBuilder<QuickRaceFinishData>& type);
};

// The victory screen.
class QuickRaceRewardJob final : public RaceFinishRewardJob<QuickRaceRewardActionDataItem, QuickRaceManager> {
protected:
    engine::Value FinishData() override;
    std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
    const char* BonusSource() const override;
};

class QuickRaceRewardActionController final
    : public server::ActionControllerBase<QuickRaceRewardActionDataItem, QuickRaceRewardJob> {
public:
    static constexpr const char* BONUS_SOURCE = "QuickRaceResultBonus";

    // The player from the profile; the coins of "victoryCoins" as the only reward shown.
    static void FillFinishData(const QuickRaceRewardActionDataItem& action, QuickRaceFinishData& finishData);
};

// The defeat screen.
class QuickRaceLoseActionController final : public server::IActionController<QuickRaceLoseActionDataItem> {
public:
    class RaceLoseJob final : public meta::ScreenActionJobBase<QuickRaceLoseActionDataItem> {
    protected:
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;
    };

    // The coins are the sum of the soft-currency rewards, held within int32.
    static void FillFinishData(const QuickRaceLoseActionDataItem& action, QuickRaceFinishData& finishData);

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<QuickRaceLoseActionDataItem>& action) override;
};

}  // namespace mv8k::modes
