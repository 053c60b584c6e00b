// The engine's three loops, the hit sound and the exhaust's smoke follow the ride.
#include "app/components/app_component_registry.h"
#include "bike_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/view/engine_audio.h"
#include "vehicles/view/moto_exhaust.h"
#include "vehicles/view/vehicle_sound_manager.h"

namespace mv8k::vehicles {
namespace {

class BikeSoundTest : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        auto manager = std::make_shared<VehicleSoundManager>();
        manager->engineSfxScheme = engine::Assets::Load<uikit::SfxScheme>("vehicles/sounds/EngineScheme");
        manager->bodySfxScheme = engine::Assets::Load<uikit::SfxScheme>("vehicles/sounds/BodyScheme");
        app::AppComponentRegistry::AddComponent(manager);
    }
    void TearDown() override {
        app::AppComponentRegistry::Reset();
        BikeTest::TearDown();
    }
};

TEST_F(BikeSoundTest, TheEngineIdlesThenRoarsAtFullThrottleOnTheGround) {
    Flat();
    Spawn(Stats(0.5f));
    auto* audio = vehicle->GetComponentInChildren<EngineAudio>();
    ASSERT_NE(audio, nullptr);
    Run(2);
    const SchemeVoices& voices = audio->voices();
    EXPECT_GT(voices.GetVolume(EngineAudio::IdleTrigger), 0.9f);
    EXPECT_LT(voices.GetVolume(EngineAudio::ThrottleTrigger), 0.01f);
    ASSERT_NE(voices.Layer(0), nullptr);
    EXPECT_TRUE(voices.Layer(0)->clip());

    bike->throttle = 0.89f;
    Step(2);
    EXPECT_LT(voices.GetVolume(EngineAudio::ThrottleTrigger), 0.01f) << "below 0.9 the throttle loop stays out";
    bike->throttle = 0.9f;
    Step(2);
    EXPECT_FLOAT_EQ(voices.GetVolume(EngineAudio::ThrottleTrigger), 1) << "it jumps in at once";
    Run(2);
    EXPECT_GT(audio->rpm(), 0.9f);
    // Both pitches wander together; the throttle loop's rises with the wheel's speed above the idle's.
    EXPECT_GT(voices.Layer(2)->pitch() - voices.Layer(0)->pitch(), 0.03f) << "its pitch follows the wheel";
}

TEST_F(BikeSoundTest, TheExhaustSmokesInStepWithTheThrottle) {
    Flat();
    Spawn(Stats(0.5f));
    auto* exhaust = vehicle->GetComponentInChildren<MotoExhaust>();
    ASSERT_NE(exhaust, nullptr);
    ASSERT_NE(exhaust->emitter(), nullptr);
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_GE(exhaust->emitter()->rateOverTime, 4.8f);
        EXPECT_LE(exhaust->emitter()->rateOverTime, 10);
    }
    bike->throttle = 1;
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_GE(exhaust->emitter()->rateOverTime, 25);
        EXPECT_LE(exhaust->emitter()->rateOverTime, 30);
    }
}

}  // namespace
}  // namespace mv8k::vehicles
