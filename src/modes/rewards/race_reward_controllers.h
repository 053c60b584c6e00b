#pragma once

#include <functional>
#include <memory>

#include "meta/actions/screen_action_job_base.h"
#include "modes/rewards/race_reward_actions.h"
#include "modes/rewards/race_reward_activities.h"
#include "server/actions/action_controller.h"

namespace mv8k::modes {

// Shows the race reward screen until it calls back.
class RaceRewardActionController final : public server::IActionController<RaceRewardActionDataItem> {
public:
    class RewardJob : public meta::ScreenActionJobBase<RaceRewardActionDataItem> {
    public:
        static void InitializeActivity(RaceRewardActivity& activity, const RaceRewardActionDataItem& action);

    protected:
        bool StartJob() override;
        void OnDispose() override;
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;

    private:
        std::shared_ptr<RaceRewardActivity> _rewardActivity;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<RaceRewardActionDataItem>& action) override;
};

// Offers the bonus; a taken one is paid once, claimed, and its rewards shown before the action completes.
class RaceBonusRewardActionController final : public server::IActionController<RaceBonusRewardActionDataItem> {
public:
    // While an activation runs, and once the rewards are shown, further taps and skips do nothing.
    class BonusRewardJob : public server::ActionJobBase<RaceBonusRewardActionDataItem> {
    public:
        static constexpr const char* ACTIVATE_SOURCE = "ActivateRaceBonus";
        void Cancel() override;
        // What the bonus screen shows; null before the start and after the dispose.
        const std::shared_ptr<RaceBonusRewardActivity>& activity() const { return _activity; }

    protected:
        bool StartJob() override;
        void OnDispose() override;
        void BeforeComplete() override;

    private:
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() const;
        void CreateActivity();
        void HandleActivateResult(bool requireActivate);
        void Activate(std::function<void(bool)> callback);
        void SpendPrice(std::function<void(bool)> callback);
        void OnActivated();
        void CloseScreens();
        // The action's price; free when it names none.
        std::shared_ptr<server::IPriceData> Price() const;

        std::shared_ptr<RaceBonusRewardActivity> _activity;
        std::shared_ptr<forms::IGUIFormInfo> _screenInfo;
        bool _isActivating = false;
        bool _isPriceSpent = false;
        bool _isRewardShown = false;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<RaceBonusRewardActionDataItem>& action) override;
};

}  // namespace mv8k::modes
