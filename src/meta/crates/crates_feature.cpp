/*
 * Adds crates to the game by tying the server's crate action to its serializer and controller.
 * Both setup methods draw on one shared list, so the reading of the action and its handling are
 * registered under the same name.
 */
#include "meta/crates/crates_feature.h"

#include "engine/core/type_builder.h"
#include "meta/crates/crate_action.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void CratesManager::Describe(engine::TypeBuilder<CratesManager>& type) {
    type.Base<app::AppComponent>();
}

// The feature passes itself as the settings provider for both helpers, then adds its component.
void CratesFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<CratesManager>());
}

namespace {

// Builds a new list on each call and keeps no state; an action added here reaches both setups.
server::FeatureItems CratesItems() {
    return server::FeatureItems().Action<CrateActionDataItemSerializer, CrateActionController>("CrateRewardAction");
}

}  // namespace

void CratesFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    CratesItems().SetupRuntimeMeta(settings);
}

void CratesFeature::SetupActionQueue(server::ActionControllerList& list) {
    CratesItems().SetupActionQueue(list);
}

void CratesFeature::Describe(engine::TypeBuilder<CratesFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
