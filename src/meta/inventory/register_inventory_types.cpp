#include "foundation/change/changeable.h"
#include "meta/inventory/fuse_activity.h"
#include "meta/inventory/inventory_activity_models.h"
#include "meta/inventory/inventory_entries.h"
#include "meta/inventory/inventory_feature.h"
#include "meta/inventory/inventory_items.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/inventory_models.h"
#include "meta/inventory/inventory_part_data.h"
#include "meta/inventory/inventory_ui_map.h"
#include "meta/inventory/part_menu_activity.h"
#include "meta/inventory/recycle_activity.h"
#include "meta/inventory/simulator_inventory_api.h"
#include "meta/register_feature_types.h"
#include "server/data/commands/price_data.h"

namespace mv8k::meta {

void RegisterInventoryTypes() {
    using namespace registration;
    Add<VehicleInventoryPartData>("Inventory.VehicleInventoryPartData");
    Add<VehicleInventoryPartStatData>("Inventory.VehicleInventoryPartStatData");
    Add<VehicleInventoryUIMap>("Inventory.VehicleInventoryUIMap");
    Add<VehiclesInventoryManager>("Inventory.VehiclesInventoryManager");
    Add<VehiclesInventoryFeature>("Inventory.VehiclesInventoryFeature");
    Add<VehicleInventoryPartMenuActivity>("Inventory.VehicleInventoryPartMenuActivity");
    Add<VehicleInventoryPartFuseActivity>("Inventory.VehicleInventoryPartFuseActivity");
    Add<VehicleInventoryRecycleActivity>("Inventory.VehicleInventoryRecycleActivity");
    Add<VehiclesInventoryManagerModel>("Inventory.VehiclesInventoryManagerModel");
    Add<VehicleInventorySlotEntryModel>("Inventory.VehicleInventorySlotEntryModel");
    Add<VehicleInventoryPartEntryModel>("Inventory.VehicleInventoryPartEntryModel");
    Add<VehicleInventoryPartDataModel>("Inventory.VehicleInventoryPartDataModel");
    Add<VehicleInventoryPartStatDataModel>("Inventory.VehicleInventoryPartStatDataModel");
    Add<StatVehiclePartPerkEntryModel>("Inventory.StatVehiclePartPerkEntryModel");
    Add<VehicleInventoryStatEntryModel>("Inventory.VehicleInventoryStatEntryModel");
    Add<VehicleInventoryPartMenuActivityModel>("Inventory.VehicleInventoryPartMenuActivityModel");
    Add<VehicleInventoryPartFuseActivityModel>("Inventory.VehicleInventoryPartFuseActivityModel");
    Add<FuseSlotEntryModel>("Inventory.FuseSlotEntryModel");
    Add<FusePartEntryModel>("Inventory.FusePartEntryModel");
    Add<VehicleInventoryRecycleActivityModel>("Inventory.VehicleInventoryRecycleActivityModel");
    Add<RecyclePartEntryModel>("Inventory.RecyclePartEntryModel");
    Add<RecycleRarityEntryModel>("Inventory.RecycleRarityEntryModel");
    Add<FuseResultDataModel>("Inventory.FuseResultDataModel");
    Add<VehicleInventoryRewardDataModel>("Inventory.VehicleInventoryRewardDataModel");
    Add<VehiclePartUpgradeEffect>("Inventory.VehiclePartUpgradeEffect");
    Add<VehicleInventorySlotEntry>("Inventory.VehicleInventorySlotEntry").Base<foundation::IChangeable>();
    Add<VehicleInventoryPartEntry>("Inventory.VehicleInventoryPartEntry").Base<foundation::IChangeable>();
    Add<VehicleInventoryStatEntry>("Inventory.VehicleInventoryStatEntry").Base<foundation::IChangeable>();
    Add<VehicleInventorySlotEquipmentEntry>("Inventory.VehicleInventorySlotEquipmentEntry");
    Add<IVehiclePartPerkEntry>("Inventory.IVehiclePartPerkEntry");
    Add<StatVehiclePartPerkEntry>("Inventory.StatVehiclePartPerkEntry").Base<foundation::IChangeable>();
    Add<FuseSlotEntry>("Inventory.FuseSlotEntry").Base<foundation::IChangeable>();
    Add<FusePartEntry>("Inventory.FusePartEntry").Base<foundation::IChangeable>();
    Add<RecyclePartEntry>("Inventory.RecyclePartEntry").Base<foundation::IChangeable>();
    Add<RecycleRarityEntry>("Inventory.RecycleRarityEntry").Base<foundation::IChangeable>();
    Add<FuseResultData>("Inventory.FuseResultData");
    Add<VehicleInventoryRewardData>("Inventory.VehicleInventoryRewardData").Base<server::IRewardData>();
    Add<InventoryRarityData>("Inventory.InventoryRarityData");
    Add<SimulatorVehicleInventoryApi>("Inventory.SimulatorVehicleInventoryApi");
}

}  // namespace mv8k::meta
