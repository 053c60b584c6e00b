/*
 * Enters the race module's types in the engine's type registry under stable text names, and resets
 * the module's shared state. RegisterTypes is the entry point: it runs one helper per feature and
 * then adds the content checks. Types are listed by hand, since nothing here discovers them, so a
 * new type needs its own line in the matching helper. ResetState is separate and leaves the
 * registrations alone.
 */
#include "race/register_types.h"

#include "engine/core/type_builder.h"
#include "race/bench/test_vehicle.h"
#include "race/bench/vehicle_parts_menu.h"
#include "race/bench/vehicle_parts_menu_models.h"
#include "race/camera/race_camera_manager.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/core/race_params.h"
#include "race/core/race_scene_info.h"
#include "race/events/race_events_queue_manager.h"
#include "race/finish/race_finish_manager.h"
#include "race/ghosts/ghost_look.h"
#include "race/ghosts/ghost_manager.h"
#include "race/input/race_input.h"
#include "race/input/race_input_manager.h"
#include "race/input/race_input_ui.h"
#include "race/lines/bezier.h"
#include "race/lines/line.h"
#include "race/loader/race_feature.h"
#include "race/loader/race_scene_loader.h"
#include "race/manager/race_ghost_host.h"
#include "race/manager/race_manager.h"
#include "race/models/race_view_models.h"
#include "race/objects/camera_area.h"
#include "race/objects/force_zones.h"
#include "race/objects/hazards.h"
#include "race/objects/level_object_sound.h"
#include "race/objects/props.h"
#include "race/objects/reward_point.h"
#include "race/objects/scene_dressing.h"
#include "race/objects/track_points.h"
#include "race/objects/triggers.h"
#include "race/players/race_player_manager.h"
#include "race/race_content_check.h"
#include "race/rewards/race_reward_points_manager.h"
#include "race/screens/race_home_button_handler.h"
#include "race/screens/race_music_manager.h"
#include "race/screens/race_progress_marker.h"
#include "race/screens/race_ui_manager.h"
#include "race/screens/race_ui_map.h"
#include "race/tutorial/race_tutorial_manager.h"

namespace mv8k::race {

namespace {
// Passed with each registration as the owning module; the same text begins the full type names.
constexpr const char* module = "MV8K.Race";

// Puts the module prefix before the short name, so Add<Line>("Line") registers "MV8K.Race.Line".
// The compiler does not compare the text with the type: renaming a class leaves its registered
// name as it was, and a mistyped name still builds.
template <class T>
void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Race.") + name, module);
}
// The level's line objects: curves and the settings of their generators.
void RegisterLineTypes() {
    // Called without a namespace, so these resolve to the helper above, which supplies prefix and
    // module.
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
    // The slot menu and the whole menu are separate types, each with a model of its own, so the
    // similar names below are not repeats.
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

// The race flow: data, components of the race package, screens, input and view models.
void RegisterRaceFlowTypes() {
    // An enum does not go through Add, so its full name is written out with the prefix. Each
    // following pair of brackets ties a text to a value, as "Exit" to RaceFinishCode::Exit; a new
    // code needs a pair of its own here.
    engine::Types().AddEnum<RaceFinishCode>("MV8K.Race.RaceFinishCode", module)("Error", RaceFinishCode::Error)(
        "Exit", RaceFinishCode::Exit)("Restart", RaceFinishCode::Restart);
    Add<RaceSceneInfo>("RaceSceneInfo");
    Add<RaceCheckpointData>("RaceCheckpointData");
    // The record's Describe exposes its id, alive flag, progress and local flag, but none of its
    // scene handles.
    Add<RacePlayerEntry>("RacePlayerEntry");
    Add<RaceUIMap>("RaceUIMap");
    Add<RaceMusicMap>("RaceMusicMap");
    Add<RaceFeature>("RaceFeature");
    Add<RaceLoaderFeature>("RaceLoaderFeature");
    Add<RaceSceneLoader>("RaceSceneLoader");
    Add<RaceSceneManager>("RaceSceneManager");
    Add<RaceEventsQueueManager>("RaceEventsQueueManager");
    Add<RaceUIManager>("RaceUIManager");
    Add<RaceMusicManager>("RaceMusicManager");
    Add<RaceHomeButtonHandler>("RaceHomeButtonHandler");
    Add<RaceCheckpointManager>("RaceCheckpointManager");
    Add<RaceInputManager>("RaceInputManager");
    Add<RaceCameraManager>("RaceCameraManager");
    Add<RaceFinishManager>("RaceFinishManager");
    Add<RacePlayerManager>("RacePlayerManager");
    Add<RaceManager>("RaceManager");
    Add<RaceGhostHost>("RaceGhostHost");
    Add<RaceRewardPointsManager>("RaceRewardPointsManager");
    Add<RaceTutorialManager>("RaceTutorialManager");
    Add<RaceInputUIButton>("RaceInputUIButton");
    // A nested type keeps its owner in the name with a dot, giving
    // "MV8K.Race.RaceInputUIContainer.KeyButton".
    Add<RaceInputUIContainer::KeyButton>("RaceInputUIContainer.KeyButton");
    Add<RaceInputUIContainer>("RaceInputUIContainer");
    Add<RaceProgressMarker>("RaceProgressMarker");
    // From here on come the view models, named after the manager or record with "Model" added.
    // Both names are registered, so RacePlayerManager and RacePlayerManagerModel are two entries.
    Add<RaceManagerModel>("RaceManagerModel");
    Add<RaceCheckpointManagerModel>("RaceCheckpointManagerModel");
    Add<RaceCheckpointDataModel>("RaceCheckpointDataModel");
    Add<RaceInputManagerModel>("RaceInputManagerModel");
    Add<RacePlayerManagerModel>("RacePlayerManagerModel");
    Add<RacePlayerEntryModel>("RacePlayerEntryModel");
    Add<RaceRewardPointsManagerModel>("RaceRewardPointsManagerModel");
}

// Covers only the manager and the look; the race's ghost host is registered with the race flow
// above.
void RegisterGhostTypes() {
    Add<GhostManager>("GhostManager");
    Add<GhostLook>("GhostLook");
}

// The level objects that scenes place, and the level package record.
void RegisterLevelObjectTypes() {
    Add<RaceSoundManager>("RaceSoundManager");
    Add<RideStartPoint>("RideStartPoint");
    Add<RideCheckpoint>("RideCheckpoint");
    Add<RideFinishPoint>("RideFinishPoint");
    Add<RideFinalAnimation>("RideFinalAnimation");
    Add<Ride>("Ride");
    // A database record among scene behaviours: it derives from DBItem and is not placed on an
    // object.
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
    // The four contact triggers of triggers.h. ActivatorTrigger does not derive from Activator, so
    // each has its own entry and its own set of fields.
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

}  // namespace

// The helpers only add to the registry and create no objects. The content checks come last, after
// all the types of this module have been entered.
void RegisterTypes() {
    RegisterLineTypes();
    RegisterBenchTypes();
    RegisterRaceFlowTypes();
    RegisterGhostTypes();
    RegisterLevelObjectTypes();
    AddContentChecks();
}

// Clears what is reached through static calls and so does not go away with a race's own objects:
// the race input and the current camera areas. Any new static state of the module that must not
// carry over has to be reset here too.
void ResetState() {
    RaceInput::Reset();
    CameraArea::current().clear();
}

}  // namespace mv8k::race
