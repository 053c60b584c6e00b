/*
 * Registers the two components that start a bike's physics, under the names given here.
 */
#include "vehicles/register_feature_types.h"
#include "vehicles/spawn/vehicle_physics_root.h"

namespace mv8k::vehicles {

void RegisterSpawnTypes() {
    using namespace registration;
    Add<VehiclePhysicsRoot>("VehiclePhysicsRoot");
    Add<VehiclePhysicsController>("VehiclePhysicsController");
}

}  // namespace mv8k::vehicles
