/*
 * Presents the two reward activities to the screens as bindable properties. The models keep no
 * copies: each getter goes back to the activity held at that moment, so a changed field shows on
 * the next read. Bar fills and cooldown figures are derived here from those raw values, with
 * InverseLerp01 keeping fills within 0..1. The bonus model also carries the player's answer the
 * other way, to the activity. The Describe methods at the end list the names under which all this
 * is exposed.
 */
#include "modes/rewards/race_reward_models.h"

#include "app/timing/sync_timer_utils.h"
#include "engine/core/type_builder.h"
#include "meta/vehicles/model_read.h"
#include "modes/rewards/race_reward_math.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

// The lambda takes the activity by reference, so the case of no activity is left to Get. The
// cooldown methods below, which read several fields, test the pointer themselves.
int32_t RaceRewardActivityModel::currentLevel() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.currentLevel; });
}
int32_t RaceRewardActivityModel::currentExp() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.currentExp; });
}
int32_t RaceRewardActivityModel::nextLevelExp() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.nextLevelExp; });
}
int32_t RaceRewardActivityModel::raceExp() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.raceExp; });
}
std::shared_ptr<server::IRewardData> RaceRewardActivityModel::raceExpReward() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.raceExpReward; });
}
bool RaceRewardActivityModel::isLevelRewardActivated() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.isLevelRewardActivated; });
}
meta::RewardList RaceRewardActivityModel::levelRewards() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.levelRewards; });
}
std::shared_ptr<meta::UserRankData> RaceRewardActivityModel::rankData() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.rankData; });
}
int32_t RaceRewardActivityModel::divisionExp() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.divisionExp; });
}
std::shared_ptr<server::IRewardData> RaceRewardActivityModel::divisionExpReward() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.divisionExpReward; });
}
int32_t RaceRewardActivityModel::divisionRewardCounterCurrent() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.divisionRewardCounterCurrent; });
}
int32_t RaceRewardActivityModel::divisionRewardCounterMax() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.divisionRewardCounterMax; });
}
// A moment in time, not a length; divisionRewardCooldownTimeLeft measures it against the
// synchronised clock.
engine::DateTime RaceRewardActivityModel::divisionRewardCooldownFinishedAt() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.divisionRewardCooldownFinishedAt; });
}
bool RaceRewardActivityModel::hasActiveDivisionReward() const {
    return Get(activity(), [](const RaceRewardActivity& a) { return a.hasActiveDivisionReward; });
}

// The share of the next level's experience that exp makes up. With 300 needed, 120 gives 0.4. A
// level that needs 0 experience is an empty range and gives 0 rather than a division by zero. The
// 64-bit parameter lets callers pass sums that would not fit in int32.
float RaceRewardActivityModel::ExpProgress(int64_t exp) const {
    return RewardMath::InverseLerp01(0, static_cast<float>(nextLevelExp()), static_cast<float>(exp));
}
float RaceRewardActivityModel::currentExpProgress() const {
    return ExpProgress(currentExp());
}
// The first operand is widened before the addition, so the sum cannot overflow. 120 + 140 = 260 of
// 300 fills about 0.87.
float RaceRewardActivityModel::raceExpProgress() const {
    return ExpProgress(static_cast<int64_t>(currentExp()) + raceExp());
}
// Adds the division's share whether or not hasActiveDivisionReward is set, so a reader has to
// check that flag itself. 120 + 140 + 60 = 320 of 300 is clamped to a full bar of 1; the 20 points
// beyond the level do not show.
float RaceRewardActivityModel::divisionExpProgress() const {
    return ExpProgress(static_cast<int64_t>(currentExp()) + raceExp() + divisionExp());
}

// Needs both an activity and its timer; without either the cooldown reads as over. The local
// pointer keeps the activity alive while its timer is in use.
float RaceRewardActivityModel::divisionRewardCooldownTimeLeft() const {
    auto held = activity();
    if (!held || !held->syncTimer) return 0;
    return app::SyncTimerUtils::GetLeftSeconds(*held->syncTimer, held->divisionRewardCooldownFinishedAt);
}

// The whole length from start to finish, which does not change as time passes. It needs no timer,
// so it can be above 0 while the time left reads 0.
float RaceRewardActivityModel::divisionRewardCooldown() const {
    auto held = activity();
    if (!held) return 0;
    const engine::TimeSpan length{held->divisionRewardCooldownFinishedAt.ticks -
                                  held->divisionRewardCooldownStartedAt.ticks};
    return static_cast<float>(length.totalSeconds());
}

// The share still to wait, so it falls from 1 to 0 as the cooldown runs: with 150 of 600 seconds
// left it is 0.25. A cooldown of no length gives 0.
float RaceRewardActivityModel::divisionRewardCooldownProgress() const {
    return RewardMath::InverseLerp01(0, divisionRewardCooldown(), divisionRewardCooldownTimeLeft());
}

bool RaceBonusRewardActivityModel::isActivated() const {
    return Get(activity(), [](const RaceBonusRewardActivity& a) { return a.isActivated; });
}
std::shared_ptr<server::IPriceData> RaceBonusRewardActivityModel::activatePrice() const {
    return Get(activity(), [](const RaceBonusRewardActivity& a) { return a.activatePrice; });
}
// The cast gives null when there is no price as well as when the price is of another kind, so
// callers must test the result.
std::shared_ptr<server::CurrencyPriceData> RaceBonusRewardActivityModel::activateCurrencyPrice() const {
    return std::dynamic_pointer_cast<server::CurrencyPriceData>(activatePrice());
}
meta::RewardList RaceBonusRewardActivityModel::rewards() const {
    return Get(activity(), [](const RaceBonusRewardActivity& a) { return a.rewards; });
}
std::string RaceBonusRewardActivityModel::title() const {
    return Get(activity(), [](const RaceBonusRewardActivity& a) { return a.title; });
}
std::string RaceBonusRewardActivityModel::description() const {
    return Get(activity(), [](const RaceBonusRewardActivity& a) { return a.description; });
}
// The local pointer keeps the activity alive through the call, even if the answer makes its owner
// let go of it. With no activity the tap is ignored.
void RaceBonusRewardActivityModel::ActivateBonus() {
    if (auto held = activity()) held->Activate();
}
void RaceBonusRewardActivityModel::SkipBonus() {
    if (auto held = activity()) held->Skip();
}

// The names are strings, so renaming a getter does not rename its property, and a screen bound to
// the old name goes on using it. The properties have getters and no setters, so a screen can read
// these values but not write them.
void RaceRewardActivityModel::Describe(engine::TypeBuilder<RaceRewardActivityModel>& type) {
    using T = RaceRewardActivityModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("activity", &T::activity)
        .Property("currentLevel", &T::currentLevel)
        .Property("nextLevel", &T::nextLevel)
        .Property("currentExp", &T::currentExp)
        .Property("nextLevelExp", &T::nextLevelExp)
        .Property("raceExp", &T::raceExp)
        .Property("currentExpProgress", &T::currentExpProgress)
        .Property("raceExpReward", &T::raceExpReward)
        .Property("raceExpProgress", &T::raceExpProgress)
        .Property("isLevelRewardActivated", &T::isLevelRewardActivated)
        .Property("levelRewards", &T::levelRewards)
        .Property("rankData", &T::rankData)
        .Property("divisionExp", &T::divisionExp)
        .Property("divisionExpReward", &T::divisionExpReward)
        .Property("divisionExpProgress", &T::divisionExpProgress)
        .Property("divisionRewardCounterCurrent", &T::divisionRewardCounterCurrent)
        .Property("divisionRewardCounterMax", &T::divisionRewardCounterMax)
        .Property("divisionRewardCooldownFinishedAt", &T::divisionRewardCooldownFinishedAt)
        .Property("hasActiveDivisionReward", &T::hasActiveDivisionReward)
        .Property("divisionRewardCooldownTimeLeft", &T::divisionRewardCooldownTimeLeft)
        .Property("divisionRewardCooldown", &T::divisionRewardCooldown)
        .Property("divisionRewardCooldownProgress", &T::divisionRewardCooldownProgress);
}

void RaceBonusRewardActivityModel::Describe(engine::TypeBuilder<RaceBonusRewardActivityModel>& type) {
    using T = RaceBonusRewardActivityModel;
    // The bonus screen needs two methods besides its properties, one for each answer the player
    // can give.
    type.Base<forms::ItemModelIChangeable>()
        .Property("activity", &T::activity)
        .Property("isActivated", &T::isActivated)
        .Property("activatePrice", &T::activatePrice)
        .Property("activateCurrencyPrice", &T::activateCurrencyPrice)
        .Property("rewards", &T::rewards)
        .Property("title", &T::title)
        .Property("description", &T::description)
        .Method("ActivateBonus", &T::ActivateBonus)
        .Method("SkipBonus", &T::SkipBonus);
}

}  // namespace mv8k::modes
