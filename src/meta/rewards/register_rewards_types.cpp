/*
 * Puts the reward types into the type registry under names beginning with "Rewards.", from the
 * manager and the UI map to the opening activity and the models that present it.
 */
#include "foundation/change/changeable.h"
#include "meta/register_feature_types.h"
#include "meta/rewards/reward_data.h"
#include "meta/rewards/reward_feature.h"
#include "meta/rewards/reward_list_activity.h"
#include "meta/rewards/reward_models.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/rewards_ui_map.h"

namespace mv8k::meta {

void RegisterRewardsTypes() {
    using namespace registration;
    // The base is named here because ICollectableReward is a pure interface with no Describe of
    // its own to state it; the other entries are added by name alone.
    Add<ICollectableReward>("Rewards.ICollectableReward").Base<foundation::IChangeable>();
    Add<RewardsManager>("Rewards.RewardsManager");
    Add<RewardsUIMap>("Rewards.RewardsUIMap");
    Add<RewardOpeningActivityItem>("Rewards.RewardOpeningActivityItem");
    Add<RewardListOpeningActivity>("Rewards.RewardListOpeningActivity");
    Add<RewardDataModel>("Rewards.RewardDataModel");
    Add<CurrencyRewardDataModel>("Rewards.CurrencyRewardDataModel");
    Add<CurrencyRewardDetailsModel>("Rewards.CurrencyRewardDetailsModel");
    Add<CollectableRewardModel>("Rewards.CollectableRewardModel");
    Add<RewardListOpeningActivityModel>("Rewards.RewardListOpeningActivityModel");
    Add<RewardOpeningActivityItemModel>("Rewards.RewardOpeningActivityItemModel");
    Add<RewardFeature>("Rewards.RewardFeature");
}

}  // namespace mv8k::meta
