/*
 * Builds the experience rewards for the race reward screen and describes both reward activities to
 * the type system, which lets a form reach their members by name. The bonus offer also exposes its
 * two answers, which end in one handler call with true or false.
 */
#include "modes/rewards/race_reward_activities.h"

#include "engine/core/type_builder.h"
#include "meta/level/player_level.h"

namespace mv8k::modes {

// The value is taken as it is, zero and negatives included.
std::shared_ptr<server::IRewardData> RaceRewardActivity::CreateExpReward(int32_t value) {
    auto reward = std::make_shared<meta::PlayerExpRewardData>();
    reward->value = value;
    return reward;
}

// `syncTimer` is not among the described fields, so a lookup by name does not find it.
void RaceRewardActivity::Describe(engine::TypeBuilder<RaceRewardActivity>& type) {
    using T = RaceRewardActivity;
    type.Base<foundation::IChangeable>()
        .Field("currentLevel", &T::currentLevel)
        .Field("currentExp", &T::currentExp)
        .Field("nextLevelExp", &T::nextLevelExp)
        .Field("raceExp", &T::raceExp)
        .Field("raceExpReward", &T::raceExpReward)
        .Field("isLevelRewardActivated", &T::isLevelRewardActivated)
        .Field("levelRewards", &T::levelRewards)
        .Field("rankData", &T::rankData)
        .Field("divisionExp", &T::divisionExp)
        .Field("divisionExpReward", &T::divisionExpReward)
        .Field("divisionRewardCounterCurrent", &T::divisionRewardCounterCurrent)
        .Field("divisionRewardCounterMax", &T::divisionRewardCounterMax)
        .Field("divisionRewardCooldownFinishedAt", &T::divisionRewardCooldownFinishedAt)
        .Field("divisionRewardCooldownStartedAt", &T::divisionRewardCooldownStartedAt)
        .Field("hasActiveDivisionReward", &T::hasActiveDivisionReward);
}

// Activate and Skip are described as methods so that they can be called by name; `completeHandler`
// is left out and has to be set from C++.
void RaceBonusRewardActivity::Describe(engine::TypeBuilder<RaceBonusRewardActivity>& type) {
    using T = RaceBonusRewardActivity;
    type.Base<foundation::IChangeable>()
        .Field("isActivated", &T::isActivated)
        .Field("activatePrice", &T::activatePrice)
        .Field("rewards", &T::rewards)
        .Field("title", &T::title)
        .Field("description", &T::description)
        .Method("Activate", &T::Activate)
        .Method("Skip", &T::Skip);
}

}  // namespace mv8k::modes
