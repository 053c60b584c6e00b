#include "vehicles/register_types.h"

#include "vehicles/register_feature_types.h"
#include "vehicles/riders/register_rider_types.h"
#include "vehicles/riders/rider_content_check.h"
#include "vehicles/vehicles_content_check.h"

namespace mv8k::vehicles {

void RegisterTypes() {
    RegisterConstructorTypes();
    RegisterBonesTypes();
    RegisterDataTypes();
    RegisterFittersTypes();
    RegisterSpawnTypes();
    RegisterPhysicsTypes();
    RegisterBodyTypes();
    RegisterViewTypes();
    AddContentChecks();
    RegisterRiderTypes();
    AddRiderContentChecks();
}

}  // namespace mv8k::vehicles
