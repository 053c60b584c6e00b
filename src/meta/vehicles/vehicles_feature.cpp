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
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {
namespace {

template <class T, class S>
void Setup(server::RuntimeMetaSettings& settings, const char* key) {
    settings.SetupItem<T>(key, std::shared_ptr<server::ITypedDataItemSerializer<T>>(std::make_shared<S>()));
}

}  // namespace

void VehiclesUIUtils::OpenVehiclesScreen() {
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("forwardMode", engine::Value(true));
    forms::GUIFormManagerUtils::SimpleOpen(app::DBList::GetItem<VehicleInventoryUIMap>()->inventoryScreen(), false,
                                           args);
}

bool OpenVehiclesScreenActionController::OpenJob::StartJob() {
    VehiclesUIUtils::OpenVehiclesScreen();
    Complete(server::DEFAULT_CONSUME_COMMAND);
    return true;
}

std::shared_ptr<server::ActionJob> OpenVehiclesScreenActionController::Start(
    const std::shared_ptr<OpenVehiclesScreenActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<OpenJob>();
    job->actionData = action;
    return job;
}

void VehiclesFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<ServerVehiclesApi>());
    AddComponent(std::make_shared<VehiclesManager>());
    AddComponent(std::make_shared<VehicleOverviewManager>());
}

void VehiclesFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    Setup<VehiclesFeatureDataItem, VehiclesFeatureDataItemSerializer>(settings, "VehicleFeature");
    Setup<VehicleDataItem, VehicleDataItemSerializer>(settings, "Vehicle");
    Setup<VehiclePartDataItem, VehiclePartDataItemSerializer>(settings, "VehiclePart");
    Setup<VehicleStatDataItem, VehicleStatDataItemSerializer>(settings, "VehicleStat");
    settings.SetupItem<OpenVehiclesScreenActionDataItem>(
        "OpenVehiclesScreenAction",
        std::shared_ptr<server::ITypedDataItemSerializer<OpenVehiclesScreenActionDataItem>>(
            std::make_shared<server::ActionDataItemBaseSerializer<OpenVehiclesScreenActionDataItem>>()));
}

void VehiclesFeature::SetupActionQueue(server::ActionControllerList& list) {
    list.AddActionController<OpenVehiclesScreenActionDataItem>(std::make_shared<OpenVehiclesScreenActionController>());
}

void VehiclesFeature::Describe(engine::TypeBuilder<VehiclesFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
