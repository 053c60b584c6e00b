/*
 * Wires the vehicles feature into the app: it registers the serializers and the action controller,
 * adds the components and opens the garage screen. An OpenVehiclesScreenAction reaches the
 * controller's Start, whose job calls the same OpenVehiclesScreen that other code can call
 * directly. Both setup passes read one shared list of items.
 */
#include "meta/vehicles/vehicles_feature.h"

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/inventory/inventory_ui_map.h"
#include "meta/vehicles/vehicles_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {
void VehiclesUIUtils::OpenVehiclesScreen() {
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("forwardMode", engine::Value(true));
    forms::GUIFormManagerUtils::SimpleOpen(UIMapUtils::Screen(&VehicleInventoryUIMap::_inventoryScreenReference), false,
                                           args);
}

bool OpenVehiclesScreenActionController::OpenJob::StartJob() {
    VehiclesUIUtils::OpenVehiclesScreen();
    // Completes right after the open call, so the job does not last as long as the player stays in
    // the garage.
    Complete(server::DEFAULT_CONSUME_COMMAND);
    return true;
}

std::shared_ptr<server::ActionJob> OpenVehiclesScreenActionController::Start(
    const std::shared_ptr<OpenVehiclesScreenActionDataItem>& action) {
    // The job comes from a pool, so its action is handed over on each start and not through a
    // constructor.
    auto job = foundation::AsyncJobPool::Get<OpenJob>();
    job->actionData = action;
    return job;
}

void VehiclesFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // The API goes in ahead of the manager, because VehiclesManager::OnConstruct looks up
    // IVehiclesApi on the node.
    AddComponent(std::make_shared<ServerVehiclesApi>());
    AddComponent(std::make_shared<VehiclesManager>());
    AddComponent(std::make_shared<VehicleOverviewManager>());
}

namespace {

// Single list behind both setup methods, so a type added here reaches the runtime meta and the
// action queue together. The strings are the type names used in the data; renaming one cuts its
// items off from their serializer.
server::FeatureItems VehiclesItems() {
    using OpenScreenSerializer = server::ActionDataItemBaseSerializer<OpenVehiclesScreenActionDataItem>;
    return server::FeatureItems()
        .Item<VehiclesFeatureDataItemSerializer>("VehicleFeature")
        .Item<VehicleDataItemSerializer>("Vehicle")
        .Item<VehiclePartDataItemSerializer>("VehiclePart")
        .Item<VehicleStatDataItemSerializer>("VehicleStat")
        .Action<OpenScreenSerializer, OpenVehiclesScreenActionController>("OpenVehiclesScreenAction");
}

}  // namespace

void VehiclesFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    VehiclesItems().SetupRuntimeMeta(settings);
}

void VehiclesFeature::SetupActionQueue(server::ActionControllerList& list) {
    VehiclesItems().SetupActionQueue(list);
}

void VehiclesFeature::Describe(engine::TypeBuilder<VehiclesFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
