#include "modes/rewards/race_reward_models.h"

#include "app/timing/sync_timer_utils.h"
#include "engine/core/type_builder.h"
#include "modes/rewards/race_reward_math.h"

namespace mv8k::modes {

namespace {

template <class T, class A, class F>
auto Read(const std::shared_ptr<A>& activity, F field, T fallback = T()) {
    return activity ? static_cast<T>((*activity).*field) : fallback;
}

}  // namespace

int32_t RaceRewardActivityModel::currentLevel() const {
    return Read<int32_t>(held(), &RaceRewardActivity::currentLevel);
}
int32_t RaceRewardActivityModel::currentExp() const {
    return Read<int32_t>(held(), &RaceRewardActivity::currentExp);
}
int32_t RaceRewardActivityModel::nextLevelExp() const {
    return Read<int32_t>(held(), &RaceRewardActivity::nextLevelExp);
}
int32_t RaceRewardActivityModel::raceExp() const {
    return Read<int32_t>(held(), &RaceRewardActivity::raceExp);
}
std::shared_ptr<server::IRewardData> RaceRewardActivityModel::raceExpReward() const {
    return Read<std::shared_ptr<server::IRewardData>>(held(), &RaceRewardActivity::raceExpReward);
}
bool RaceRewardActivityModel::isLevelRewardActivated() const {
    return Read<bool>(held(), &RaceRewardActivity::isLevelRewardActivated);
}
meta::RewardList RaceRewardActivityModel::levelRewards() const {
    return Read<meta::RewardList>(held(), &RaceRewardActivity::levelRewards);
}
std::shared_ptr<meta::UserRankData> RaceRewardActivityModel::rankData() const {
    return Read<std::shared_ptr<meta::UserRankData>>(held(), &RaceRewardActivity::rankData);
}
int32_t RaceRewardActivityModel::divisionExp() const {
    return Read<int32_t>(held(), &RaceRewardActivity::divisionExp);
}
std::shared_ptr<server::IRewardData> RaceRewardActivityModel::divisionExpReward() const {
    return Read<std::shared_ptr<server::IRewardData>>(held(), &RaceRewardActivity::divisionExpReward);
}
int32_t RaceRewardActivityModel::divisionRewardCounterCurrent() const {
    return Read<int32_t>(held(), &RaceRewardActivity::divisionRewardCounterCurrent);
}
int32_t RaceRewardActivityModel::divisionRewardCounterMax() const {
    return Read<int32_t>(held(), &RaceRewardActivity::divisionRewardCounterMax);
}
engine::DateTime RaceRewardActivityModel::divisionRewardCooldownFinishedAt() const {
    return Read<engine::DateTime>(held(), &RaceRewardActivity::divisionRewardCooldownFinishedAt);
}
bool RaceRewardActivityModel::hasActiveDivisionReward() const {
    return Read<bool>(held(), &RaceRewardActivity::hasActiveDivisionReward);
}

float RaceRewardActivityModel::ExpProgress(int64_t exp) const {
    return RewardMath::InverseLerp01(0, static_cast<float>(nextLevelExp()), static_cast<float>(exp));
}
float RaceRewardActivityModel::currentExpProgress() const {
    return ExpProgress(currentExp());
}
float RaceRewardActivityModel::raceExpProgress() const {
    return ExpProgress(static_cast<int64_t>(currentExp()) + raceExp());
}
float RaceRewardActivityModel::divisionExpProgress() const {
    return ExpProgress(static_cast<int64_t>(currentExp()) + raceExp() + divisionExp());
}

float RaceRewardActivityModel::divisionRewardCooldownTimeLeft() const {
    auto activity = held();
    if (!activity || !activity->syncTimer) return 0;
    return app::SyncTimerUtils::GetLeftSeconds(*activity->syncTimer, activity->divisionRewardCooldownFinishedAt);
}

float RaceRewardActivityModel::divisionRewardCooldown() const {
    auto activity = held();
    if (!activity) return 0;
    const engine::TimeSpan length{activity->divisionRewardCooldownFinishedAt.ticks -
                                  activity->divisionRewardCooldownStartedAt.ticks};
    return static_cast<float>(length.totalSeconds());
}

float RaceRewardActivityModel::divisionRewardCooldownProgress() const {
    return RewardMath::InverseLerp01(0, divisionRewardCooldown(), divisionRewardCooldownTimeLeft());
}

bool RaceBonusRewardActivityModel::isActivated() const {
    return Read<bool>(held(), &RaceBonusRewardActivity::isActivated);
}
std::shared_ptr<server::IPriceData> RaceBonusRewardActivityModel::activatePrice() const {
    return Read<std::shared_ptr<server::IPriceData>>(held(), &RaceBonusRewardActivity::activatePrice);
}
std::shared_ptr<server::CurrencyPriceData> RaceBonusRewardActivityModel::activateCurrencyPrice() const {
    return std::dynamic_pointer_cast<server::CurrencyPriceData>(activatePrice());
}
meta::RewardList RaceBonusRewardActivityModel::rewards() const {
    return Read<meta::RewardList>(held(), &RaceBonusRewardActivity::rewards);
}
std::string RaceBonusRewardActivityModel::title() const {
    return Read<std::string>(held(), &RaceBonusRewardActivity::title);
}
std::string RaceBonusRewardActivityModel::description() const {
    return Read<std::string>(held(), &RaceBonusRewardActivity::description);
}
void RaceBonusRewardActivityModel::ActivateBonus() {
    if (auto activity = held()) activity->Activate();
}
void RaceBonusRewardActivityModel::SkipBonus() {
    if (auto activity = held()) activity->Skip();
}

void RaceRewardActivityModel::Describe(engine::TypeBuilder<RaceRewardActivityModel>& type) {
    using T = RaceRewardActivityModel;
    type.Base<binding::ItemModel>()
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
    type.Base<binding::ItemModel>()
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
