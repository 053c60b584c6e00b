/*
 * Enters the level object types into the registration, each under a string spelled the same as its
 * class.
 */
#include "race/objects/camera_area.h"
#include "race/objects/force_zones.h"
#include "race/objects/hazards.h"
#include "race/objects/level_object_sound.h"
#include "race/objects/props.h"
#include "race/objects/reward_point.h"
#include "race/objects/scene_dressing.h"
#include "race/objects/track_points.h"
#include "race/objects/triggers.h"
#include "race/register_feature_types.h"

namespace mv8k::race {

// A new level object type needs its own Add here and the header that declares it among the
// includes.
void RegisterObjectsTypes() {
    using namespace registration;
    // The literal is separate from the C++ identifier: renaming a class leaves its registered name
    // as it was until the string is edited too. Content that names a type depends on the string,
    // so change one only together with that content.
    Add<RaceSoundManager>("RaceSoundManager");
    Add<RideStartPoint>("RideStartPoint");
    Add<RideCheckpoint>("RideCheckpoint");
    Add<RideFinishPoint>("RideFinishPoint");
    Add<RideFinalAnimation>("RideFinalAnimation");
    Add<Ride>("Ride");
    Add<MapPackageInfo>("MapPackageInfo");
    Add<SmoothFollower>("SmoothFollower");
    Add<RaceRewardPoint>("RaceRewardPoint");
    Add<Mine>("Mine");
    Add<MotoKiller>("MotoKiller");
    Add<MotoKillerPhysics>("MotoKillerPhysics");
    Add<Water>("Water");
    Add<PushForce>("PushForce");
    Add<SpeedUp>("SpeedUp");
    Add<Stream>("Stream");
    Add<Flow>("Flow");
    Add<SnowPhysics>("SnowPhysics");
    Add<CameraArea>("CameraArea");
    Add<Activator>("Activator");
    Add<ActivatorTrigger>("ActivatorTrigger");
    Add<EnablerTrigger>("EnablerTrigger");
    Add<TweenTrigger>("TweenTrigger");
    Add<Fragment>("Fragment");
    Add<Breakable>("Breakable");
    Add<Piro>("Piro");
    Add<WakeUpKinematic>("WakeUpKinematic");
    Add<CenterOfMass>("CenterOfMass");
    Add<Box1031Massa>("Box1031Massa");
    Add<Fader>("Fader");
    Add<Sky>("Sky");
    Add<ScrollUV>("ScrollUV");
    Add<EmissionColorAnimation>("EmissionColorAnimation");
}

}  // namespace mv8k::race
