#include "race/register_types.h"

#include "engine/core/type_builder.h"
#include "race/bench/test_vehicle.h"
#include "race/bench/vehicle_parts_menu.h"
#include "race/bench/vehicle_parts_menu_models.h"
#include "race/lines/bezier.h"
#include "race/lines/line.h"

namespace mv8k::race {

namespace {
constexpr const char* module = "MV8K.Race";

template <class T>
[[maybe_unused]] void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Race.") + name, module);
}
// The level's line objects: curves and the settings of their generators.
void RegisterLineTypes() {
    Add<Bezier>("Bezier");
    Add<Contour2D>("Contour2D");
    Add<Line>("Line");
    Add<Chain>("Chain");
    Add<ContourLine>("ContourLine");
    Add<Pylons>("Pylons");
    Add<Tube>("Tube");
}

// The bike test bench.
void RegisterBenchTypes() {
    Add<VehiclePartsMenu>("VehiclePartsMenu");
    Add<VehiclePartSlotMenu>("VehiclePartSlotMenu");
    Add<VehiclePartSlotMenuModel>("VehiclePartSlotMenuModel");
    Add<VehiclePartsMenuModel>("VehiclePartsMenuModel");
    Add<VehiclePartsMenuDataSource>("VehiclePartsMenuDataSource");
    Add<TestVehicleConstructor>("TestVehicleConstructor");
    Add<TestVehicleInitializer>("TestVehicleInitializer");
    Add<TestVehicleInput>("TestVehicleInput");
    Add<TestVehicleCamera>("TestVehicleCamera");
}

}  // namespace

void RegisterTypes() {
    RegisterLineTypes();
    RegisterBenchTypes();
}

void ResetState() {}

}  // namespace mv8k::race
