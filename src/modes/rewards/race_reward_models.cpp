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
    return Read<int32_t>(activity(), &RaceRewardActivity::currentLevel);
}
int32_t RaceRewardActivityModel::currentExp() const {
    return Read<int32_t>(activity(), &RaceRewardActivity::currentExp);
}
int32_t RaceRewardActivityModel::nextLevelExp() const {
    return Read<int32_t>(activity(), &RaceRewardActivity::nextLevelExp);
}
int32_t RaceRewardActivityModel::raceExp() const {
    return Read<int32_t>(activity(), &RaceRewardActivity::raceExp);
}
std::shared_ptr<server::IRewardData> RaceRewardActivityModel::raceExpReward() const {
    return Read<std::shared_ptr<server::IRewardData>>(activity(), &RaceRewardActivity::raceExpReward);
}
bool RaceRewardActivityModel::isLevelRewardActivated() const {
    return Read<bool>(activity(), &RaceRewardActivity::isLevelRewardActivated);
}
meta::RewardList RaceRewardActivityModel::levelRewards() const {
    return Read<meta::RewardList>(activity(), &RaceRewardActivity::levelRewards);
}
std::shared_ptr<meta::UserRankData> RaceRewardActivityModel::rankData() const {
    return Read<std::shared_ptr<meta::UserRankData>>(activity(), &RaceRewardActivity::rankData);
}
int32_t RaceRewardActivityModel::divisionExp() const {
    return Read<int32_t>(activity(), &RaceRewardActivity::divisionExp);
}
std::shared_ptr<server::IRewardData> RaceRewardActivityModel::divisionExpReward() const {
    return Read<std::shared_ptr<server::IRewardData>>(activity(), &RaceRewardActivity::divisionExpReward);
}
int32_t RaceRewardActivityModel::divisionRewardCounterCurrent() const {
    return Read<int32_t>(activity(), &RaceRewardActivity::divisionRewardCounterCurrent);
}
int32_t RaceRewardActivityModel::divisionRewardCounterMax() const {
    return Read<int32_t>(activity(), &RaceRewardActivity::divisionRewardCounterMax);
}
engine::DateTime RaceRewardActivityModel::divisionRewardCooldownFinishedAt() const {
    return Read<engine::DateTime>(activity(), &RaceRewardActivity::divisionRewardCooldownFinishedAt);
}
bool RaceRewardActivityModel::hasActiveDivisionReward() const {
    return Read<bool>(activity(), &RaceRewardActivity::hasActiveDivisionReward);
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
    auto held = activity();
    if (!held || !held->syncTimer) return 0;
    return app::SyncTimerUtils::GetLeftSeconds(*held->syncTimer, held->divisionRewardCooldownFinishedAt);
}

float RaceRewardActivityModel::divisionRewardCooldown() const {
    auto held = activity();
    if (!held) return 0;
    const engine::TimeSpan length{held->divisionRewardCooldownFinishedAt.ticks -
                                  held->divisionRewardCooldownStartedAt.ticks};
    return static_cast<float>(length.totalSeconds());
}

float RaceRewardActivityModel::divisionRewardCooldownProgress() const {
    return RewardMath::InverseLerp01(0, divisionRewardCooldown(), divisionRewardCooldownTimeLeft());
}

bool RaceBonusRewardActivityModel::isActivated() const {
    return Read<bool>(activity(), &RaceBonusRewardActivity::isActivated);
}
std::shared_ptr<server::IPriceData> RaceBonusRewardActivityModel::activatePrice() const {
    return Read<std::shared_ptr<server::IPriceData>>(activity(), &RaceBonusRewardActivity::activatePrice);
}
std::shared_ptr<server::CurrencyPriceData> RaceBonusRewardActivityModel::activateCurrencyPrice() const {
    return std::dynamic_pointer_cast<server::CurrencyPriceData>(activatePrice());
}
meta::RewardList RaceBonusRewardActivityModel::rewards() const {
    return Read<meta::RewardList>(activity(), &RaceBonusRewardActivity::rewards);
}
std::string RaceBonusRewardActivityModel::title() const {
    return Read<std::string>(activity(), &RaceBonusRewardActivity::title);
}
std::string RaceBonusRewardActivityModel::description() const {
    return Read<std::string>(activity(), &RaceBonusRewardActivity::description);
}
void RaceBonusRewardActivityModel::ActivateBonus() {
    if (auto held = activity()) held->Activate();
}
void RaceBonusRewardActivityModel::SkipBonus() {
    if (auto held = activity()) held->Skip();
}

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
