/*
 * Makes the race's classes known to the engine's type registry, each under a fixed string name.
 * One pass covers the finish code enum, then scene data and maps, features and loaders, the
 * managers, the input UI parts and last the view models. The members of a type are not listed
 * here; a class such as RaceFinishManager gives its own in its Describe function.
 */
#include "race/camera/race_camera_manager.h"
#include "race/checkpoints/race_checkpoint_data.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/core/race_params.h"
#include "race/core/race_scene_info.h"
#include "race/events/race_events_queue_manager.h"
#include "race/finish/race_finish_manager.h"
#include "race/input/race_input_manager.h"
#include "race/input/race_input_ui.h"
#include "race/loader/race_feature.h"
#include "race/loader/race_scene_loader.h"
#include "race/manager/race_ghost_host.h"
#include "race/manager/race_manager.h"
#include "race/models/race_view_models.h"
#include "race/players/race_player_entry.h"
#include "race/players/race_player_manager.h"
#include "race/register_feature_types.h"
#include "race/rewards/race_reward_points_manager.h"
#include "race/screens/race_home_button_handler.h"
#include "race/screens/race_music_manager.h"
#include "race/screens/race_progress_marker.h"
#include "race/screens/race_ui_manager.h"
#include "race/screens/race_ui_map.h"
#include "race/tutorial/race_tutorial_manager.h"

namespace mv8k::race {

void RegisterCoreTypes() {
    using namespace registration;
    // The enum goes straight to the registry under its full dotted name, while the Add calls below
    // pass short ones. Each further pair of parentheses adds one value by name.
    // RaceFinishManager's SetFinishCode, which is also exposed by name, takes this enum.
    engine::Types().AddEnum<RaceFinishCode>("MV8K.Race.RaceFinishCode", module)("Error", RaceFinishCode::Error)(
        "Exit", RaceFinishCode::Exit)("Restart", RaceFinishCode::Restart);
    // These names are literals, so renaming a C++ class does not change its registered name; alter
    // one only together with whatever refers to it.
    Add<RaceSceneInfo>("RaceSceneInfo");
    Add<RaceCheckpointData>("RaceCheckpointData");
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
    // A nested class is registered under its outer class's name and a dot, not the C++ double
    // colon.
    Add<RaceInputUIContainer::KeyButton>("RaceInputUIContainer.KeyButton");
    Add<RaceInputUIContainer>("RaceInputUIContainer");
    Add<RaceProgressMarker>("RaceProgressMarker");
    Add<RaceManagerModel>("RaceManagerModel");
    Add<RaceCheckpointManagerModel>("RaceCheckpointManagerModel");
    Add<RaceCheckpointDataModel>("RaceCheckpointDataModel");
    Add<RaceInputManagerModel>("RaceInputManagerModel");
    Add<RacePlayerManagerModel>("RacePlayerManagerModel");
    Add<RacePlayerEntryModel>("RacePlayerEntryModel");
    Add<RaceRewardPointsManagerModel>("RaceRewardPointsManagerModel");
}

}  // namespace mv8k::race
