#include "modes/duels/duel_race_feature.h"

#include "engine/core/type_builder.h"
#include "modes/duels/duel_race_actions.h"
#include "modes/duels/duel_race_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

void DuelRaceFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<ServerDuelRaceApi>());
    AddComponent(std::make_shared<DuelRaceManager>());
}

void DuelRaceFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    settings.SetupItem<DuelRecordDataItem>("DuelRecord",
                                           std::shared_ptr<server::ITypedDataItemSerializer<DuelRecordDataItem>>(
                                               std::make_shared<DuelRecordDataItemSerializer>()));
    settings.SetupItem<DuelRaceFinishActionDataItem>(
        "DuelRace$Result", std::shared_ptr<server::ITypedDataItemSerializer<DuelRaceFinishActionDataItem>>(
                               std::make_shared<DuelRaceFinishActionDataItemSerializer>()));
}

void DuelRaceFeature::SetupActionQueue(server::ActionControllerList& list) {
    list.AddActionController<DuelRaceFinishActionDataItem>(std::make_shared<DuelRaceFinishActionController>());
}

void DuelRaceFeature::Describe(engine::TypeBuilder<DuelRaceFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
