// The small services of the race package: music switches, the home button, the scene adjustments and the
// view models the screens bind.
#include "app/db/db_list.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "forms/music/music_manager.h"
#include "race/checkpoints/race_checkpoint_data.h"
#include "race/loader/race_scene_loader.h"
#include "race/models/race_view_models.h"
#include "race/screens/race_home_button_handler.h"
#include "race/screens/race_music_manager.h"
#include "race/screens/race_ui_map.h"
#include "race_package_fixture.h"

namespace mv8k::race {
namespace {

using RaceServicesTest = testing_race::RaceTest;

// The music manager must be registered before the package is built, because the ride music is
// expected as soon as the package stands.
TEST_F(RaceServicesTest, MusicFollowsEveryFinishAndCrashEvent) {
    auto music = std::make_shared<forms::MusicManager>();
    music->Construct();
    app::AppComponentRegistry::AddComponent(music);
    auto map = app::DBList::GetItems<RaceMusicMap>().front();
    // Gives null both when no source is playing and when the source has no clip. Two nulls would
    // compare equal, which is why the test also checks that the result isn't null.
    const auto playing = [&] {
        engine::AudioSource* source = music->currentAudioSource();
        return source ? source->clip().TryGet() : nullptr;
    };
    auto node = testing_race::BuildPackage<RaceMusicManager>();
    EXPECT_EQ(playing(), map->raceAudioClip.TryGet()) << "the ride music from the start";
    EXPECT_NE(playing(), nullptr);
    app::GameEventsRegistry::Invoke(RaceFinishEnterGameEventData{});
    EXPECT_EQ(playing(), map->finishAudioClip.TryGet());
    app::GameEventsRegistry::Invoke(RaceCrashGameEventData{});
    EXPECT_EQ(playing(), map->failAudioClip.TryGet()) << "a crash after the finish still switches";
    EXPECT_NE(playing(), nullptr);
    // After this the finish event must go unheard. The crash clip is still the current one, so a
    // leftover subscription would show as a change to the finish clip.
    node->Deconstruct();
    app::GameEventsRegistry::Invoke(RaceFinishEnterGameEventData{});
    EXPECT_EQ(playing(), map->failAudioClip.TryGet()) << "a package that is gone switches nothing";
    music->Deconstruct();
}

// The result true tells the caller that the press has been dealt with, so nothing further happens
// on it.
TEST_F(RaceServicesTest, TheHomeButtonNeverLeavesARace) {
    RaceHomeButtonHandler handler;
    EXPECT_TRUE(handler.GoHome()) << "even with no popup open";
}

// The lights differ in one respect, being a root object or a child, and the body sits below a
// root. This shows that lights are adjusted at the top level while bodies are found deeper down.
TEST_F(RaceServicesTest, TheLoadedSceneKeepsInterfaceLayersOutOfTheSunAndInterpolatesBodies) {
    auto& sun = engine::SceneObject::Create("Sun");
    auto& rootLight = sun.AddComponent<engine::Light>();
    auto& holder = engine::SceneObject::Create("Level");
    auto& childLight = engine::SceneObject::Create("Lamp", &holder.transform()).AddComponent<engine::Light>();
    auto& body = engine::SceneObject::Create("Crate", &holder.transform()).AddComponent<engine::Rigidbody>();
    Step();
    RaceSceneManager manager;
    manager.Construct();
    // Bits 5 and 30 are cleared and the other 30 stay set: ~0x40000020 is 0xBFFFFFDF. The child's
    // light keeps its full mask.
    EXPECT_EQ(rootLight.cullingMask, ~((1u << 5) | (1u << 30)));
    EXPECT_EQ(childLight.cullingMask, ~0u) << "only root objects' lights";
    EXPECT_EQ(body.interpolation(), engine::RigidbodyInterpolation::Interpolate);
}

// The model relays the event of the item it holds, so it has to drop its subscription whenever the
// item is replaced or cleared.
TEST_F(RaceServicesTest, TheCheckpointModelPassesUnlockedOnAndForgetsAnOldItem) {
    auto& object = engine::SceneObject::Create("Marker");
    auto& model = object.AddComponent<RaceCheckpointDataModel>();
    auto point = std::make_shared<RaceCheckpointData>();
    point->normalizedPosition = 0.25f;
    int unlocked = 0;
    auto subscription = model.unlocked.Subscribe([&] { ++unlocked; });
    model.SetItem(engine::Value(point));
    EXPECT_FLOAT_EQ(model.normalizedPosition(), 0.25f);
    point->MarkAsUnlocked();
    EXPECT_EQ(unlocked, 1);
    auto other = std::make_shared<RaceCheckpointData>();
    model.SetItem(engine::Value(other));
    // The counter would reach 2 here if SetItem had added the new subscription without ending the
    // old one.
    point->MarkAsUnlocked();
    EXPECT_EQ(unlocked, 1) << "the old checkpoint no longer reaches the model";
    model.ClearItem();
    // Clearing must unsubscribe as well, or a model without an item would still report an unlock.
    other->MarkAsUnlocked();
    EXPECT_EQ(unlocked, 1);
}

}  // namespace
}  // namespace mv8k::race
