/*
 * Registers the reward activities, their models, the level bar view, the scroll bar facade and the
 * bench, each under its own "RaceMeta." name.
 */
#include "modes/register_feature_types.h"
#include "modes/rewards/race_reward_activities.h"
#include "modes/rewards/race_reward_activity_view.h"
#include "modes/rewards/race_reward_bench.h"
#include "modes/rewards/race_reward_models.h"
#include "modes/rewards/scroll_bar_facade.h"

namespace mv8k::modes {

// The names are strings separate from the C++ class names, so renaming a class leaves its
// registered name as it was.
void RegisterRewardsTypes() {
    using namespace registration;
    Add<RaceRewardActivity>("RaceMeta.RaceRewardActivity");
    Add<RaceBonusRewardActivity>("RaceMeta.RaceBonusRewardActivity");
    Add<RaceRewardActivityModel>("RaceMeta.RaceRewardActivityModel");
    Add<RaceBonusRewardActivityModel>("RaceMeta.RaceBonusRewardActivityModel");
    Add<RaceRewardActivityView>("RaceMeta.RaceRewardActivityView");
    Add<ScrollBarFacade>("RaceMeta.ScrollBarFacade");
    Add<RaceRewardBench>("RaceMeta.RaceRewardBench");
}

}  // namespace mv8k::modes
