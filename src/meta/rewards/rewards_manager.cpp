#include "meta/rewards/rewards_manager.h"

#include "engine/core/type_builder.h"

namespace mv8k::meta {

void RewardsManager::MergeRewards(const RewardList& rewards, RewardList& result) const {
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (auto controller = FindController(*reward))
            controller->MergeReward(reward, result);
        else
            result.push_back(reward);
    }
}

void RewardsManager::Describe(engine::TypeBuilder<RewardsManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
