/*
 * Sets up the reward feature: it applies the runtime meta and action queue settings, then adds the
 * rewards manager. Both setup methods draw on RewardItems, so the "RewardAction" name, its
 * serializer and its controller are stated once for the two of them.
 */
#include "meta/rewards/reward_feature.h"

#include "engine/core/type_builder.h"
#include "meta/rewards/reward_list_action.h"
#include "meta/rewards/rewards_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void RewardFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<RewardsManager>());
}

namespace {

// Builds a new value on each call, so neither setup depends on the other having run first.
server::FeatureItems RewardItems() {
    return server::FeatureItems().Action<RewardListActionDataItemSerializer, RewardListActionController>(
        "RewardAction");
}

}  // namespace

void RewardFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    RewardItems().SetupRuntimeMeta(settings);
}

void RewardFeature::SetupActionQueue(server::ActionControllerList& list) {
    RewardItems().SetupActionQueue(list);
}

void RewardFeature::Describe(engine::TypeBuilder<RewardFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
