/*
 * Registers the bike body's types through the shared registration helper, each under its bare
 * class name; attraction.h supplies two of them, Attraction and MotoPoints.
 */
#include "vehicles/body/animation_random_integer.h"
#include "vehicles/body/attraction.h"
#include "vehicles/body/moto.h"
#include "vehicles/body/moto_rider.h"
#include "vehicles/register_feature_types.h"

namespace mv8k::vehicles {

void RegisterBodyTypes() {
    using namespace registration;
    Add<Moto>("Moto");
    Add<MotoRider>("MotoRider");
    Add<Attraction>("Attraction");
    Add<MotoPoints>("MotoPoints");
    Add<ValueData>("ValueData");
    Add<AnimationRandomInteger>("AnimationRandomInteger");
}

}  // namespace mv8k::vehicles
