/*
 * Makes the bench's scene behaviours, item models and data source known to the type registry, each
 * under a string equal to its class name. The registration namespace is opened inside the function
 * alone, so Add stays out of mv8k::race.
 */
#include "race/bench/test_vehicle.h"
#include "race/bench/vehicle_parts_menu.h"
#include "race/bench/vehicle_parts_menu_models.h"
#include "race/register_feature_types.h"

namespace mv8k::race {

void RegisterBenchTypes() {
    using namespace registration;
    Add<VehiclePartsMenu>("VehiclePartsMenu");
    Add<VehiclePartSlotMenu>("VehiclePartSlotMenu");
    Add<VehiclePartSlotMenuModel>("VehiclePartSlotMenuModel");
    Add<VehiclePartsMenuModel>("VehiclePartsMenuModel");
    Add<VehiclePartsMenuDataSource>("VehiclePartsMenuDataSource");
    Add<TestVehicleConstructor>("TestVehicleConstructor");
    Add<TestVehicleInitializer>("TestVehicleInitializer");
    Add<TestVehicleInput>("TestVehicleInput");
    Add<TestVehicleCamera>("TestVehicleCamera");
    Add<TestRaceCamera>("TestRaceCamera");
}

}  // namespace mv8k::race
