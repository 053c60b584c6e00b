/*
 * Assembles two features from components. RaceFeature adds everything a race runs on, with the
 * managers placed so that those which look up others come after them. RaceLoaderFeature adds a
 * single loader that knows which package to build, and so can start a race before any race
 * component exists.
 */
#include "race/loader/race_feature.h"

#include "app/db/db_reference_fields.h"
#include "app/loop/engine_loop_manager.h"
#include "app/packages/app_package_info.h"
#include "engine/core/type_builder.h"
#include "race/camera/race_camera_manager.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/events/race_events_queue_manager.h"
#include "race/finish/race_finish_manager.h"
#include "race/ghosts/ghost_manager.h"
#include "race/input/race_input_manager.h"
#include "race/loader/race_scene_loader.h"
#include "race/manager/race_ghost_host.h"
#include "race/manager/race_manager.h"
#include "race/objects/level_object_sound.h"
#include "race/players/race_player_manager.h"
#include "race/rewards/race_reward_points_manager.h"
#include "race/screens/race_home_button_handler.h"
#include "race/screens/race_music_manager.h"
#include "race/screens/race_ui_manager.h"
#include "race/tutorial/race_tutorial_manager.h"
#include "uikit/sound/sfx_scheme.h"

namespace mv8k::race {

void RaceFeature::OnConstruct() {
    AddComponent(std::make_shared<app::EngineLoopManager>());
    // The schemes are assigned before the component is added, so they are in place whenever its
    // construction reads them.
    auto sounds = std::make_shared<RaceSoundManager>();
    sounds->checkpointSfxScheme = checkpointSfxScheme;
    sounds->piroSfxScheme = piroSfxScheme;
    sounds->breakableSfxScheme = breakableSfxScheme;
    sounds->mineSfxScheme = mineSfxScheme;
    sounds->waterSfxScheme = waterSfxScheme;
    AddComponent(sounds);
    AddComponent(std::make_shared<RaceEventsQueueManager>());
    AddComponent(std::make_shared<RaceSceneManager>());
    AddComponent(std::make_shared<RaceUIManager>());
    AddComponent(std::make_shared<RaceMusicManager>());
    AddComponent(std::make_shared<RaceCheckpointManager>());
    AddComponent(std::make_shared<RaceInputManager>());
    AddComponent(std::make_shared<RaceCameraManager>());
    AddComponent(std::make_shared<RaceFinishManager>());
    AddComponent(std::make_shared<RacePlayerManager>());
    // RaceManager::OnConstruct looks up the events queue, UI, checkpoint, input, camera, finish
    // and player managers, all added above. It skips the work of an absent one without a report,
    // so one moved below this line could silently drop out of the race.
    AddComponent(std::make_shared<RaceManager>());
    AddComponent(std::make_shared<RaceRewardPointsManager>());
    AddComponent(std::make_shared<RaceTutorialManager>());
    // Needs the race manager above: its construction checks for it, and it also looks up the
    // checkpoint and player managers.
    AddComponent(std::make_shared<RaceGhostHost>());  // what the ghost manager sees of the race
    AddComponent(std::make_shared<GhostManager>());
    AddComponent(std::make_shared<RaceHomeButtonHandler>());
}

void RaceFeature::Describe(engine::TypeBuilder<RaceFeature>& type) {
    type.Base<app::AssetFeature>()
        .Field("checkpointSfxScheme", &RaceFeature::checkpointSfxScheme)
        .Field("piroSfxScheme", &RaceFeature::piroSfxScheme)
        .Field("breakableSfxScheme", &RaceFeature::breakableSfxScheme)
        .Field("mineSfxScheme", &RaceFeature::mineSfxScheme)
        .Field("waterSfxScheme", &RaceFeature::waterSfxScheme);
}

void RaceLoaderFeature::OnConstruct() {
    auto loader = std::make_shared<RaceSceneLoader>();
    // Turns the stored reference into the package itself, which LoadRace then copies into each job
    // it hands out.
    loader->racePackage = app::DBItemReferenceUtils::Get<app::AppPackageInfo>(racePackage);
    AddComponent(loader);
}

void RaceLoaderFeature::Describe(engine::TypeBuilder<RaceLoaderFeature>& type) {
    type.Base<app::AssetFeature>();
    // Uses the reference helper instead of Field because the member is a DBItemReference, not the
    // package.
    app::ReferenceField(type, "racePackage", &RaceLoaderFeature::racePackage);
}

}  // namespace mv8k::race
