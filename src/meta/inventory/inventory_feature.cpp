#include "meta/inventory/inventory_feature.h"

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/inventory/fuse_activity.h"
#include "meta/inventory/inventory_api.h"
#include "meta/inventory/inventory_ui_map.h"
#include "meta/inventory/part_menu_activity.h"
#include "meta/inventory/recycle_activity.h"
#include "meta/inventory/simulator_inventory_api.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/data/commands/runtime_meta_utils.h"
#include "server/simulator/simulated_apis.h"

namespace mv8k::meta {
namespace {

std::shared_ptr<VehicleInventoryUIMap> UIMap() {
    return app::DBList::GetItem<VehicleInventoryUIMap>();
}

void OpenWithItem(const std::shared_ptr<forms::IGUIFormInfo>& form, engine::Value item) {
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", std::move(item));
    forms::GUIFormManagerUtils::SimpleOpen(form, false, args);
}

template <class T, class S>
void Setup(server::RuntimeMetaSettings& settings, const char* key) {
    settings.SetupItem<T>(key, std::shared_ptr<server::ITypedDataItemSerializer<T>>(std::make_shared<S>()));
}

}  // namespace

void VehicleInventoryUtils::OpenVehiclePartMenuScreen(const PartEntryPtr& part) {
    auto activity = std::make_shared<VehicleInventoryPartMenuActivity>();
    activity->Initialize(part);
    OpenWithItem(UIMap()->partMenuScreenInfo(), engine::Value(activity));
}

void VehicleInventoryUtils::OpenVehiclePartFuseScreen(const PartEntryPtr& part) {
    auto activity = std::make_shared<VehicleInventoryPartFuseActivity>();
    activity->Initialize(part);
    OpenWithItem(UIMap()->partFuseScreenInfo(), engine::Value(activity));
}

void VehicleInventoryUtils::OpenRecycleScreen(const std::shared_ptr<VehiclesInventoryManager>& manager) {
    auto activity = std::make_shared<VehicleInventoryRecycleActivity>();
    activity->Initialize(manager);
    OpenWithItem(UIMap()->recycleScreenInfo(), engine::Value(activity));
}

std::shared_ptr<forms::IGUIFormInfo> FuseActionController::FuseResultJob::GetScreenInfo() {
    return UIMap()->fusionResultScreenInfo();
}

void FuseActionController::FuseResultJob::FillArgs(forms::GUIFormArgArray& args) {
    auto result = std::make_shared<FuseResultData>();
    if (actionData) {
        result->resultPartData = actionData->resultPartData;
        result->inputParts = actionData->inputParts;
    }
    args.Add("item", engine::Value(result));
}

std::shared_ptr<server::ActionJob> FuseActionController::Start(const std::shared_ptr<FuseActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<FuseResultJob>();
    job->actionData = action;
    return job;
}

void VehiclesInventoryFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    if (server::SimulatedApis::IsChosen("Parts inventory"))
        AddComponent(std::make_shared<SimulatorVehicleInventoryApi>());
    else
        AddComponent(std::make_shared<ServerVehicleInventoryApi>());
    AddComponent(std::make_shared<VehiclesInventoryManager>());
}

void VehiclesInventoryFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    settings.SetCommandItemTypeKey<VehicleInventoryRewardDataCommandItem>("createItem");
    settings.SetCommandItemTypeSerializer<VehicleInventoryRewardDataCommandItem>(
        std::shared_ptr<server::ITypedDataCommandItemSerializer<VehicleInventoryRewardDataCommandItem>>(
            std::make_shared<VehicleInventoryRewardDataCommandItemSerializer>()));
    Setup<VehicleInventoryFeatureDataItem, VehicleInventoryFeatureDataItemSerializer>(settings,
                                                                                      "VehicleInventoryFeature");
    Setup<VehicleInventoryPartDataItem, VehicleInventoryPartDataItemSerializer>(settings, "InventoryItem");
    Setup<InventoryRarityDataItem, InventoryRarityDataItemSerializer>(settings, "InventoryRarity");
    Setup<VehicleInventoryStatDataItem, VehicleInventoryStatDataItemSerializer>(settings, "VehicleItemStat");
    Setup<FuseActionDataItem, FuseActionDataItemSerializer>(settings, "FuseAction");
}

void VehiclesInventoryFeature::SetupActionQueue(server::ActionControllerList& list) {
    list.AddActionController<FuseActionDataItem>(std::make_shared<FuseActionController>());
}

void VehiclesInventoryFeature::Describe(engine::TypeBuilder<VehiclesInventoryFeature>& type) {
    type.Base<app::AssetFeature>();
}

void VehicleInventoryUIMap::Describe(engine::TypeBuilder<VehicleInventoryUIMap>& type) {
    type.Base<app::DBItem>();
    app::ReferenceField(type, "_inventoryScreenReference", &VehicleInventoryUIMap::_inventoryScreenReference);
    app::ReferenceField(type, "_partMenuScreenReference", &VehicleInventoryUIMap::_partMenuScreenReference);
    app::ReferenceField(type, "_partFuseScreenReference", &VehicleInventoryUIMap::_partFuseScreenReference);
    app::ReferenceField(type, "_fusionResultScreenReference", &VehicleInventoryUIMap::_fusionResultScreenReference);
    app::ReferenceField(type, "_recycleScreenReference", &VehicleInventoryUIMap::_recycleScreenReference);
}

}  // namespace mv8k::meta
