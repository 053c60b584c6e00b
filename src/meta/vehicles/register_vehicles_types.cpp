/*
 * Registers the bikes' records, managers, view models and simulator api with the type registry
 * under names that start with "Vehicles.". It all happens in one function, which pairs each C++
 * class with its text name.
 */
#include "foundation/change/changeable.h"
#include "meta/register_feature_types.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "meta/vehicles/simulator_vehicles_api.h"
#include "meta/vehicles/vehicle_items.h"
#include "meta/vehicles/vehicle_models.h"
#include "meta/vehicles/vehicles_feature.h"
#include "meta/vehicles/vehicles_manager.h"

namespace mv8k::meta {

// The text name is separate from the C++ type, so renaming a class leaves the registered name as
// it was.
void RegisterVehiclesTypes() {
    using namespace registration;
    Add<VehicleLogoInfo>("Vehicles.VehicleLogoInfo");
    Add<VehiclesUIMap>("Vehicles.VehiclesUIMap");
    Add<PlayerVehicleData>("Vehicles.PlayerVehicleData");
    Add<VehiclesManager>("Vehicles.VehiclesManager");
    Add<VehicleOverviewManager>("Vehicles.VehicleOverviewManager");
    Add<VehiclesFeature>("Vehicles.VehiclesFeature");
    Add<PlayerVehicleDataModel>("Vehicles.PlayerVehicleDataModel");
    Add<VehicleDataItemModel>("Vehicles.VehicleDataItemModel");
    Add<VehicleDataModel>("Vehicles.VehicleDataModel");
    Add<VehicleOverviewManagerModel>("Vehicles.VehicleOverviewManagerModel");
    Add<VehiclePartDataItemModel>("Vehicles.VehiclePartDataItemModel");
    Add<VehiclePartDataModel>("Vehicles.VehiclePartDataModel");
    Add<VehicleStatDataItemModel>("Vehicles.VehicleStatDataItemModel");
    Add<VehiclesManagerModel>("Vehicles.VehiclesManagerModel");
    // These three item types declare no Describe of their own, so their base is chained here; it
    // is IChangeable, not their direct base server::DataItem.
    Add<VehicleDataItem>("Vehicles.VehicleDataItem").Base<foundation::IChangeable>();
    Add<VehiclePartDataItem>("Vehicles.VehiclePartDataItem").Base<foundation::IChangeable>();
    Add<VehicleStatDataItem>("Vehicles.VehicleStatDataItem").Base<foundation::IChangeable>();
    Add<SimulatorVehiclesApi>("Vehicles.SimulatorVehiclesApi");
}

}  // namespace mv8k::meta
