/*
 * Wires the inventory into the game: it opens the part screens, shows fusion results and assembles
 * the feature's components. To open a screen, a fresh activity is created, initialized and passed
 * to the form as its "item" argument. A fuse action takes a similar path through the action queue,
 * where the controller starts a job that fills the result form's arguments. InventoryItems is the
 * one list behind both the runtime meta and the action queue setup.
 */
#include "meta/inventory/inventory_feature.h"

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/inventory/fuse_activity.h"
#include "meta/inventory/inventory_api.h"
#include "meta/inventory/inventory_ui_map.h"
#include "meta/inventory/part_menu_activity.h"
#include "meta/inventory/recycle_activity.h"
#include "meta/inventory/simulator_inventory_api.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"
#include "server/simulator/simulated_apis.h"

namespace mv8k::meta {
namespace {

// The argument name "item" is shared with FuseResultJob::FillArgs, so the forms opened from here
// and the fusion result form receive their object under the same key.
void OpenWithItem(const std::shared_ptr<forms::IGUIFormInfo>& form, engine::Value item) {
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", std::move(item));
    forms::GUIFormManagerUtils::SimpleOpen(form, false, args);
}

// Builds a fresh list on each call. SetupRuntimeMeta and SetupActionQueue both start from it, so a
// new item or action type is added here once and reaches both. The strings are the type names the
// serializers are registered under, so they have to match the names in the data.
server::FeatureItems InventoryItems() {
    return server::FeatureItems()
        .Command<VehicleInventoryRewardDataCommandItemSerializer>("createItem")
        .Item<VehicleInventoryFeatureDataItemSerializer>("VehicleInventoryFeature")
        .Item<VehicleInventoryPartDataItemSerializer>("InventoryItem")
        .Item<InventoryRarityDataItemSerializer>("InventoryRarity")
        .Item<VehicleInventoryStatDataItemSerializer>("VehicleItemStat")
        .Action<FuseActionDataItemSerializer, FuseActionController>("FuseAction");
}

}  // namespace

void VehicleInventoryUtils::OpenVehiclePartMenuScreen(const PartEntryPtr& part) {
    auto activity = std::make_shared<VehicleInventoryPartMenuActivity>();
    // Initialize comes before opening, so the form never receives an activity without its part.
    activity->Initialize(part);
    OpenWithItem(UIMapUtils::Screen(&VehicleInventoryUIMap::_partMenuScreenReference), engine::Value(activity));
}

void VehicleInventoryUtils::OpenVehiclePartFuseScreen(const PartEntryPtr& part) {
    auto activity = std::make_shared<VehicleInventoryPartFuseActivity>();
    activity->Initialize(part);
    OpenWithItem(UIMapUtils::Screen(&VehicleInventoryUIMap::_partFuseScreenReference), engine::Value(activity));
}

// Takes the whole manager where the other two openers take one part, since recycling chooses among
// many parts.
void VehicleInventoryUtils::OpenRecycleScreen(const std::shared_ptr<VehiclesInventoryManager>& manager) {
    auto activity = std::make_shared<VehicleInventoryRecycleActivity>();
    activity->Initialize(manager);
    OpenWithItem(UIMapUtils::Screen(&VehicleInventoryUIMap::_recycleScreenReference), engine::Value(activity));
}

std::shared_ptr<forms::IGUIFormInfo> FuseActionController::FuseResultJob::GetScreenInfo() {
    return UIMapUtils::Screen(&VehicleInventoryUIMap::_fusionResultScreenReference);
}

void FuseActionController::FuseResultJob::FillArgs(forms::GUIFormArgArray& args) {
    // The result object is created even when there is no action data, so the form still gets an
    // "item", only with default fields.
    auto result = std::make_shared<FuseResultData>();
    if (actionData) {
        result->resultPartData = actionData->resultPartData;
        result->inputParts = actionData->inputParts;
    }
    args.Add("item", engine::Value(result));
}

std::shared_ptr<server::ActionJob> FuseActionController::Start(const std::shared_ptr<FuseActionDataItem>& action) {
    // The job comes from a pool and may have served an earlier fusion, so actionData has to be
    // assigned on each start; otherwise the screen could show the previous result.
    auto job = foundation::AsyncJobPool::Get<FuseResultJob>();
    job->actionData = action;
    return job;
}

void VehiclesInventoryFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // Exactly one of the two APIs is added, and the choice is read only here, so switching the
    // simulator setting later doesn't replace the component of a feature already constructed.
    if (server::SimulatedApis::IsChosen("Parts inventory"))
        AddComponent(std::make_shared<SimulatorVehicleInventoryApi>());
    else
        AddComponent(std::make_shared<ServerVehicleInventoryApi>());
    AddComponent(std::make_shared<VehiclesInventoryManager>());
}

void VehiclesInventoryFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    InventoryItems().SetupRuntimeMeta(settings);
}

void VehiclesInventoryFeature::SetupActionQueue(server::ActionControllerList& list) {
    InventoryItems().SetupActionQueue(list);
}

void VehiclesInventoryFeature::Describe(engine::TypeBuilder<VehiclesInventoryFeature>& type) {
    type.Base<app::AssetFeature>();
}

// Each field is registered under its member's name as a string, so renaming a member means
// checking its string as well. Only the inventory screen passes a further name, "inventoryScreen";
// the other four rely on the default of that parameter.
void VehicleInventoryUIMap::Describe(engine::TypeBuilder<VehicleInventoryUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_inventoryScreenReference",
                                       &VehicleInventoryUIMap::_inventoryScreenReference, "inventoryScreen");
    forms::UIMapUtils::ScreenReference(type, "_partMenuScreenReference",
                                       &VehicleInventoryUIMap::_partMenuScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_partFuseScreenReference",
                                       &VehicleInventoryUIMap::_partFuseScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_fusionResultScreenReference",
                                       &VehicleInventoryUIMap::_fusionResultScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_recycleScreenReference",
                                       &VehicleInventoryUIMap::_recycleScreenReference);
}

}  // namespace mv8k::meta
