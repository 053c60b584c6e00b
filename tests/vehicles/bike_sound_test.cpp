// The engine's three loops, the hit sound and the exhaust's smoke follow the ride.
#include <cstdlib>
#include <filesystem>

#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "bike_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/os/data_folder.h"
#include "engine/os/preferences.h"
#include "engine/render/particle_system.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "uikit/sound/sfx_player.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/view/engine_audio.h"
#include "vehicles/view/moto_exhaust.h"
#include "vehicles/view/vehicle_sound_manager.h"

namespace mv8k::vehicles {
namespace {

// Rides a bike on flat land and checks that loop volumes, pitches, mute flags and the smoke's
// emission rate follow the throttle and the sound switch. The first fixture registers the sound
// manager with its two schemes before a bike is spawned. The second puts the game-wide switch on
// top, with preferences in a temporary folder. The tests set an input, step some frames and read
// the components found under the vehicle.
class BikeSoundTest : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        // Comes after the base SetUp, which registers the scheme types and sets the content root
        // for the two loads.
        auto manager = std::make_shared<VehicleSoundManager>();
        manager->engineSfxScheme = engine::Assets::Load<uikit::SfxScheme>("vehicles/sounds/EngineScheme");
        manager->bodySfxScheme = engine::Assets::Load<uikit::SfxScheme>("vehicles/sounds/BodyScheme");
        app::AppComponentRegistry::AddComponent(manager);
    }
    void TearDown() override {
        // The registry lets go of the manager before the base teardown resets the engine that its
        // schemes were loaded into.
        app::AppComponentRegistry::Reset();
        BikeTest::TearDown();
    }
};

// With the game's sound switch, kept in preferences of a folder of its own.
class BikeSoundSwitchTest : public BikeSoundTest {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv8k-bike-sound-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so `pattern` has to be a writable
        // buffer and holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        // Set before the switch is built, so its preferences come from the new folder and not from
        // the user's own.
        engine::DataFolder::Set(_folder);
        BikeSoundTest::SetUp();
        sounds = std::make_shared<uikit::SoundManager>();
        // As the sound feature wires it: its changes reach the subscribers of its type.
        _wiring = sounds->changed.Subscribe([] { app::AppComponentChanges::MarkAsChanged<uikit::SoundManager>(); });
        sounds->Construct();
        app::AppComponentRegistry::AddComponent(sounds);
    }
    void TearDown() override {
        // Teardown runs backwards: first the wiring, then the components and the engine, then the
        // preferences, and the folder they live in last.
        _wiring = {};
        BikeSoundTest::TearDown();
        engine::Preferences::Reset();
        engine::DataFolder::Reset();
        std::filesystem::remove_all(_folder);
    }
    // Needs a spawned bike, since it searches under `vehicle`.
    std::vector<forms::DynamicVolumeSfxPlayer*> Players() const {
        std::vector<forms::DynamicVolumeSfxPlayer*> players;
        vehicle->GetComponentsInChildren(players, true);
        return players;
    }

    std::shared_ptr<uikit::SoundManager> sounds;

private:
    std::filesystem::path _folder;
    engine::Subscription _wiring;
};

TEST_F(BikeSoundTest, TheEngineIdlesThenRoarsAtFullThrottleOnTheGround) {
    Flat();
    Spawn(Stats(0.5f));
    auto* audio = vehicle->GetComponentInChildren<EngineAudio>();
    ASSERT_NE(audio, nullptr);
    Run(2);
    ASSERT_NE(audio->sfxPlayer(), nullptr);
    const forms::DynamicVolumeSfxPlayer& voices = *audio->sfxPlayer();
    EXPECT_GT(voices.GetVolume(EngineAudio::IdleTrigger), 0.9f);
    EXPECT_LT(voices.GetVolume(EngineAudio::ThrottleTrigger), 0.01f);
    // The order of the layers matters below: 0 is read as the idle loop and 2 as the throttle
    // loop.
    ASSERT_EQ(voices.layers().size(), 3u);
    EXPECT_TRUE(voices.layers()[0]->clip());

    bike->throttle = 0.89f;
    Step(2);
    EXPECT_LT(voices.GetVolume(EngineAudio::ThrottleTrigger), 0.01f) << "below 0.9 the throttle loop stays out";
    bike->throttle = 0.9f;
    // Two frames are enough for a jump but would catch a slow fade short of full volume.
    Step(2);
    EXPECT_FLOAT_EQ(voices.GetVolume(EngineAudio::ThrottleTrigger), 1) << "it jumps in at once";
    Run(2);
    EXPECT_GT(audio->rpm(), 0.9f);
    // Both pitches wander together; the throttle loop's rises with the wheel's speed above the idle's.
    EXPECT_GT(voices.layers()[2]->pitch() - voices.layers()[0]->pitch(), 0.03f) << "its pitch follows the wheel";
}

TEST_F(BikeSoundSwitchTest, EveryBikeSoundFollowsTheGamesSoundSwitchAndLoopsPlayOnSilently) {
    // Muted before the bike exists, so the first check covers players that start up under a closed
    // switch, and the later ones cover players told of a change.
    sounds->mute().SetMute(true);
    Flat();
    Spawn(Stats(0.5f));
    Run(1);
    const auto players = Players();
    ASSERT_GE(players.size(), 3u) << "the engine and a hit sound on each wheel";
    // An ASSERT inside the lambda leaves just the lambda, not the test. The check for empty layers
    // keeps a player without any from passing unnoticed.
    auto muted = [&](bool expected) {
        for (auto* player : players) {
            ASSERT_FALSE(player->layers().empty());
            for (const auto& layer : player->layers()) EXPECT_EQ(layer->mute(), expected) << player->name();
        }
    };
    muted(true);
    auto* engineLoop = vehicle->GetComponentInChildren<EngineAudio>()->sfxPlayer()->layers()[0].TryGet();
    EXPECT_TRUE(engineLoop->isPlaying()) << "muted loops keep playing, in step";

    sounds->mute().SetMute(false);
    muted(false);
    // The temporary mute works on top of the lasting one: it silences the bike although
    // SetMute(false) still stands, and taking it away brings the sound back.
    sounds->mute().AddTempMute();
    muted(true);
    sounds->mute().RemoveTempMute();
    muted(false);
}

TEST_F(BikeSoundTest, TheExhaustSmokesInStepWithTheThrottle) {
    Flat();
    Spawn(Stats(0.5f));
    auto* exhaust = vehicle->GetComponentInChildren<MotoExhaust>();
    ASSERT_NE(exhaust, nullptr);
    ASSERT_NE(exhaust->emitter(), nullptr);
    // The rate is checked on each frame because it may vary within its band.
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_GE(exhaust->emitter()->rateOverTime, 4.8f);
        EXPECT_LE(exhaust->emitter()->rateOverTime, 10);
    }
    bike->throttle = 1;
    // The bands, 4.8 to 10 and 25 to 30, don't overlap, so the rate has to jump on the first frame
    // with the throttle open.
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_GE(exhaust->emitter()->rateOverTime, 25);
        EXPECT_LE(exhaust->emitter()->rateOverTime, 30);
    }
}

}  // namespace
}  // namespace mv8k::vehicles
