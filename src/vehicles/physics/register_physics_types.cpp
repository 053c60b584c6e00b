/*
 * Adds six physics types to the engine's type registry through registration::Add, which completes
 * each name, so the first is stored as "MV8K.Vehicles.MotoDynamic".
 */
#include "vehicles/physics/moto_chain.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/physics/moto_forks.h"
#include "vehicles/physics/moto_wheel.h"
#include "vehicles/register_feature_types.h"

namespace mv8k::vehicles {

void RegisterPhysicsTypes() {
    using namespace registration;
    Add<MotoDynamic>("MotoDynamic");
    Add<MotoWheel>("MotoWheel");
    Add<MotoChain>("MotoChain");
    Add<MotoFrontFork>("MotoFrontFork");
    Add<MotoRearFork>("MotoRearFork");
    Add<MotoAmort>("MotoAmort");
}

}  // namespace mv8k::vehicles
