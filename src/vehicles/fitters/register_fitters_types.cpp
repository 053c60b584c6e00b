/*
 * Registers the four fitter behaviours, each under a string that matches its class name exactly.
 */
#include "vehicles/fitters/fitters.h"
#include "vehicles/register_feature_types.h"

namespace mv8k::vehicles {

void RegisterFittersTypes() {
    using namespace registration;
    Add<LookAt>("LookAt");
    Add<MoveTo>("MoveTo");
    Add<RotateTo>("RotateTo");
    Add<ScaleTo>("ScaleTo");
}

}  // namespace mv8k::vehicles
