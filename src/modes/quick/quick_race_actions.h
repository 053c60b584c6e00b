#pragma once

#include <cstdint>
#include <memory>

#include "forms/model/gui_form_info.h"
#include "meta/actions/screen_action_job_base.h"
#include "meta/ranks/rank_data.h"
#include "meta/rewards/reward_data.h"
#include "modes/quick/quick_race_items.h"
#include "server/actions/action_controller.h"

namespace mv8k::modes {

class IRaceVersusMemberData;

// What the victory and defeat screens show.
class QuickRaceFinishData {
public:
    std::shared_ptr<app::SceneInfo> level;  // the level raced, or none
    std::shared_ptr<IRaceVersusMemberData> user;
    std::shared_ptr<IRaceVersusMemberData> opponent;
    float finishTime = 0;          // s
    float opponentFinishTime = 0;  // s
    meta::RewardList rewards;
    int32_t finishCoins = 0;
    int32_t pointCoins = 0;  // of the finish coins, those of the lit reward point
    bool hasBonus = false;
    std::shared_ptr<server::IPriceData> bonusPrice;
    float bonusMultiplier = 0;
    bool isBonusApplied = false;
    std::shared_ptr<meta::UserRankData> userRankData;
    bool hasDivisionBonus = false;
    int32_t divisionCoins = 0;
    float divisionMultiplier = 0;

    static void Describe(engine::TypeBuilder<QuickRaceFinishData>& type);
};

// The victory screen: claim, or pay for the bonus and claim with it.
class QuickRaceRewardActionController final : public server::IActionController<QuickRaceRewardActionDataItem> {
public:
    static constexpr const char* BONUS_SOURCE = "QuickRaceResultBonus";

    class RewardJob final : public server::ActionJobBase<QuickRaceRewardActionDataItem> {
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
        // While the bonus is paid and applied, further claims are ignored: nothing is paid or completed twice.
        bool _bonusPending = false;
    };

    // The player from the profile; the coins of "victoryCoins" as the only reward shown.
    static void FillFinishData(const QuickRaceRewardActionDataItem& action, QuickRaceFinishData& finishData);

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<QuickRaceRewardActionDataItem>& action) override;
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
