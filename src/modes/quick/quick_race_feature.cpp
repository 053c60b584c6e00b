/*
 * Registers the quick race with the app: its data item, its two result actions and the API and
 * manager components.
 */
#include "modes/quick/quick_race_feature.h"

#include "engine/core/type_builder.h"
#include "modes/quick/quick_race_actions.h"
#include "modes/quick/quick_race_manager.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

namespace {

// One table feeds both setups, so an action's serializer and controller cannot be registered under
// different names. It is built anew for each call.
server::FeatureItems QuickRaceItems() {
    return server::FeatureItems()
        .Item<QuickRaceFeatureDataItemSerializer>("QuickRaceFeature")
        .Action<QuickRaceRewardActionDataItemSerializer, QuickRaceRewardActionController>("QuickRace$Reward")
        .Action<QuickRaceLoseActionDataItemSerializer, QuickRaceLoseActionController>("QuickRace$Fail");
}

}  // namespace

void QuickRaceFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // The manager looks the API up on its node in OnConstruct, so the API is added before it.
    AddComponent(std::make_shared<ServerQuickRaceApi>());
    AddComponent(std::make_shared<QuickRaceManager>());
}

void QuickRaceFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    QuickRaceItems().SetupRuntimeMeta(settings);
}

void QuickRaceFeature::SetupActionQueue(server::ActionControllerList& list) {
    QuickRaceItems().SetupActionQueue(list);
}

void QuickRaceFeature::Describe(engine::TypeBuilder<QuickRaceFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
