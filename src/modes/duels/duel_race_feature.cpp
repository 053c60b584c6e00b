/*
 * Puts the duel feature together: it applies the runtime and action queue settings, then adds the
 * server API and the manager. Both setup functions draw on the one table in `DuelRaceItems`.
 */
#include "modes/duels/duel_race_feature.h"

#include "engine/core/type_builder.h"
#include "modes/duels/duel_race_actions.h"
#include "modes/duels/duel_race_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

// The settings come before the components, so they have been applied by the time the API and
// manager are added.
void DuelRaceFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<ServerDuelRaceApi>());
    AddComponent(std::make_shared<DuelRaceManager>());
}

namespace {

// A type added here reaches both setups. "DuelRace$Result" pairs the serializer that reads the
// action with the controller that shows it, while "DuelRecord" is plain data and has no
// controller.
server::FeatureItems DuelRaceItems() {
    return server::FeatureItems()
        .Item<DuelRecordDataItemSerializer>("DuelRecord")
        .Action<DuelRaceFinishActionDataItemSerializer, DuelRaceFinishActionController>("DuelRace$Result");
}

}  // namespace

void DuelRaceFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    DuelRaceItems().SetupRuntimeMeta(settings);
}

void DuelRaceFeature::SetupActionQueue(server::ActionControllerList& list) {
    DuelRaceItems().SetupActionQueue(list);
}

void DuelRaceFeature::Describe(engine::TypeBuilder<DuelRaceFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
