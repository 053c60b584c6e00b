/*
 * Merges rewards into a result list through the controller found for each reward's class, and
 * describes the manager and the rewards UI map to the type system.
 */
#include "meta/rewards/rewards_manager.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"
#include "meta/rewards/rewards_ui_map.h"

namespace mv8k::meta {

void RewardsManager::MergeRewards(const RewardList& rewards, RewardList& result) const {
    for (const auto& reward : rewards) {
        // FindController takes a reference, so a null must be dropped before the lookup; it does
        // not reach the result.
        if (!reward) continue;
        if (auto controller = FindController(*reward))
            controller->MergeReward(reward, result);
        else
            result.push_back(reward);
    }
}

void RewardsUIMap::Describe(engine::TypeBuilder<RewardsUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_rewardScreenReference", &RewardsUIMap::_rewardScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_rewardListScreenReference", &RewardsUIMap::_rewardListScreenReference);
}

void RewardsManager::Describe(engine::TypeBuilder<RewardsManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
