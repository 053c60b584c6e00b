/*
 * Runs the two reward actions as pooled jobs, each of which copies its action into an activity and
 * opens a screen on it. The race reward job leaves opening and completion to its base class. The
 * bonus job drives its own flow: the screen answers through completeHandler, a taken bonus is paid
 * and then claimed through RaceMetaManager, the reward list is shown, and the action completes
 * when that list reports back. Three flags carry the state between these callbacks, and OnDispose
 * resets them.
 */
#include "modes/rewards/race_reward_controllers.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/log.h"
#include "forms/screens/ui_map_utils.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/prices/price_utils.h"
#include "meta/rewards/reward_utils.h"
#include "meta/timer/meta_timer.h"
#include "modes/core/race_meta_manager.h"
#include "modes/core/race_meta_ui_map.h"

namespace mv8k::modes {

// Static and free of job state, so an activity can be filled from an action without a job being
// started.
void RaceRewardActionController::RewardJob::InitializeActivity(RaceRewardActivity& activity,
                                                               const RaceRewardActionDataItem& action) {
    activity.currentExp = action.currentExp;
    activity.currentLevel = action.currentLevel;
    activity.nextLevelExp = action.nextLevelExp;
    activity.raceExp = action.raceExp;
    activity.raceExpReward = RaceRewardActivity::CreateExpReward(action.raceExp);
    // Read at login, the action may have come before the divisions: its rank is looked up again now.
    if (action.rankData && !action.rankData->leagueInfo)
        meta::RankUtils::FillRankDataFromDivisionId(*action.rankData, action.divisionId);
    // The activity shares this rank object with the action, so whatever the lookup above filled in
    // is seen through both.
    activity.rankData = action.rankData;
    activity.divisionExp = action.divisionExp;
    activity.divisionExpReward = RaceRewardActivity::CreateExpReward(action.divisionExp);
    activity.isLevelRewardActivated = action.isLevelRewardActivated;
    activity.levelRewards = action.levelRewards;
    activity.divisionRewardCounterCurrent = action.divisionRewardCounterCurrent;
    activity.divisionRewardCounterMax = action.divisionRewardCounterMax;
    activity.divisionRewardCooldownStartedAt = action.divisionRewardCooldownStartedAt;
    activity.divisionRewardCooldownFinishedAt = action.divisionRewardCooldownFinishedAt;
    activity.hasActiveDivisionReward = action.hasActiveDivisionReward;
    auto timer = app::AppComponentRegistry::Get<meta::MetaTimer>();
    // A missing timer is allowed: the model then reads the cooldown as having 0 seconds left.
    activity.syncTimer = timer ? timer->timer() : nullptr;
}

// FillArgs hands out _rewardActivity, so the activity is built and constructed before the base
// class starts the screen.
bool RaceRewardActionController::RewardJob::StartJob() {
    _rewardActivity = std::make_shared<RaceRewardActivity>();
    InitializeActivity(*_rewardActivity, *actionData);
    _rewardActivity->Construct();
    return ScreenActionJobBase::StartJob();
}

void RaceRewardActionController::RewardJob::OnDispose() {
    // Moving the pointer out empties the member first, so Deconstruct runs once even if the
    // dispose is entered again.
    if (auto activity = std::move(_rewardActivity)) activity->Deconstruct();
    _rewardActivity = nullptr;
    ScreenActionJobBase::OnDispose();
}

std::shared_ptr<forms::IGUIFormInfo> RaceRewardActionController::RewardJob::GetScreenInfo() {
    return forms::UIMapUtils::Screen(&RaceMetaUIMap::_raceRewardScreenReference);
}

void RaceRewardActionController::RewardJob::FillArgs(forms::GUIFormArgArray& args) {
    args.Add("item", engine::Value(_rewardActivity));
}

// Prepares the job without running it. StartJob dereferences actionData, so it must be set before
// the job is handed back.
std::shared_ptr<server::ActionJob> RaceRewardActionController::Start(
    const std::shared_ptr<RaceRewardActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<RewardJob>();
    job->actionData = action;
    return job;
}

using BonusRewardJob = RaceBonusRewardActionController::BonusRewardJob;

// The activity and its completeHandler are ready before the screen opens, so even an immediate
// answer reaches the job. The screen info is kept so that CloseScreens closes the same screen that
// was opened here.
bool BonusRewardJob::StartJob() {
    CreateActivity();
    _activity->Construct();
    _screenInfo = GetScreenInfo();
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(_activity));
    forms::GUIFormManagerUtils::SimpleOpen(_screenInfo, false, args);
    return true;
}

std::shared_ptr<forms::IGUIFormInfo> BonusRewardJob::GetScreenInfo() const {
    return forms::UIMapUtils::Screen(&RaceMetaUIMap::_raceRewardBonusScreenReference);
}

void BonusRewardJob::CreateActivity() {
    _activity = std::make_shared<RaceBonusRewardActivity>();
    _activity->isActivated = actionData->isActivated;
    _activity->activatePrice = Price();
    _activity->rewards = actionData->rewards;
    _activity->title = actionData->title;
    _activity->description = actionData->description;
    _activity->completeHandler = Guard([this](bool requireActivate) { HandleActivateResult(requireActivate); });
}

// Used both for the price on the screen and for the purchase, so the player is charged what was
// shown.
std::shared_ptr<server::IPriceData> BonusRewardJob::Price() const {
    if (actionData && actionData->activatePrice) return actionData->activatePrice;
    return server::FreePriceData::instance();
}

// Entry point for the screen's answer. A skip completes the action at once with the same consume
// command as a claimed bonus; a take starts the activation.
void BonusRewardJob::HandleActivateResult(bool requireActivate) {
    if (done() || _isActivating || _isRewardShown) return;
    if (!requireActivate) return Complete(server::DEFAULT_CONSUME_COMMAND);
    _isActivating = true;
    Activate(Guard([this](bool activated) {
        // Cleared before the result is looked at, so after a failure the screen stays open and the
        // next tap can try again.
        _isActivating = false;
        if (done()) return;
        if (activated)
            OnActivated();
        else
            engine::Log::Info("Failed to activate");
    }));
}

// Pays first and claims second. A refused payment or a missing manager reports false through the
// same callback as a failed claim.
void BonusRewardJob::Activate(std::function<void(bool)> callback) {
    SpendPrice(Guard([this, callback = std::move(callback)](bool paid) {
        if (!paid) return callback(false);
        auto manager = app::AppComponentRegistry::Get<RaceMetaManager>();
        if (!manager) return callback(false);
        manager->ActivateBonus(actionData->actionId(), callback);
    }));
}

void BonusRewardJob::SpendPrice(std::function<void(bool)> callback) {
    // A payment may succeed and the claim after it fail. The flag then stays set, so the next tap
    // skips the purchase and goes straight to the claim.
    if (_isPriceSpent) return callback(true);
    auto spender = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    if (!spender) return callback(false);
    meta::PriceUtils::Purchase(*spender, Price(), server::TransactionContext{ACTIVATE_SOURCE},
                               Guard([this, callback = std::move(callback)](bool paid) {
                                   if (paid) _isPriceSpent = true;
                                   callback(paid);
                               }));
}

void BonusRewardJob::OnActivated() {
    // Set before the list opens, so that taps on the bonus screen still behind it are ignored and
    // CloseScreens knows there is a list to hide.
    _isRewardShown = true;
    meta::RewardQueueUtils::ShowRewardListScreen(actionData->rewards, Guard([this] {
                                                     // The list may report back after the job has already
                                                     // ended, and the action must not be completed twice.
                                                     if (!done()) Complete(server::DEFAULT_CONSUME_COMMAND);
                                                 }));
}

// Closes the reward list first, then the bonus screen under it. The info is moved out, so a later
// call does not close the bonus screen again.
void BonusRewardJob::CloseScreens() {
    if (_isRewardShown) meta::RewardQueueUtils::HideRewardListScreen();
    if (auto info = std::move(_screenInfo)) forms::GUIFormManagerUtils::SimpleClose(info, false);
    _screenInfo = nullptr;
}

void BonusRewardJob::BeforeComplete() {
    CloseScreens();
}

// Takes down the same screens as a completion, but sends no consume command.
void BonusRewardJob::Cancel() {
    CloseScreens();
}

// The job goes back to a pool, so each flag is reset for its next action. The handler is dropped
// before Deconstruct because it captures this job, while the activity may still be held elsewhere.
void BonusRewardJob::OnDispose() {
    if (auto activity = std::move(_activity)) {
        activity->completeHandler = nullptr;
        activity->Deconstruct();
    }
    _activity = nullptr;
    _screenInfo = nullptr;
    _isActivating = false;
    _isPriceSpent = false;
    _isRewardShown = false;
    ActionJobBase::OnDispose();
}

std::shared_ptr<server::ActionJob> RaceBonusRewardActionController::Start(
    const std::shared_ptr<RaceBonusRewardActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<BonusRewardJob>();
    job->actionData = action;
    return job;
}

}  // namespace mv8k::modes
