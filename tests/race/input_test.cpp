// The five keys: keyboard, tilt sensor and on-screen buttons merged in registration order, and their mapping
// to the bike's controls.
#include "engine/input/input.h"

#include "race/input/race_input.h"
#include "race/input/race_input_manager.h"
#include "race/input/race_input_ui.h"
#include "race/input/race_key_code.h"
#include "race_fixture.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::race {
namespace {

class RaceInputTest : public testing_race::RaceTest {
protected:
    // Each call creates another bike, so a test keeps the returned reference.
    vehicles::MotoDynamic& Bike() { return engine::SceneObject::Create("Bike").AddComponent<vehicles::MotoDynamic>(); }
};

TEST_F(RaceInputTest, KeyCodesIgnoreCase) {
    EXPECT_EQ(RaceKeyCode::GetItemCode("Jump"), RaceKeyCode::Jump());
    EXPECT_EQ(RaceKeyCode::GetItemCode("THROTTLE"), RaceKeyCode::Throttle());
    EXPECT_NE(RaceKeyCode::Throttle(), RaceKeyCode::Brake());
}

// Tilt runs from 0, full left, through 0.5, level, to 1, full right: 0.5 plus half of right minus
// left. A left key at 0.4 thus gives 0.5 - 0.2 = 0.3, and both keys fully down give 0.5. Throttle
// and brake are not scaled: a throttle key at 0.2 already gives 1.
TEST_F(RaceInputTest, MapsKeysToControls) {
    using K = std::vector<std::pair<int32_t, float>>;
    const struct {
        const char* name;
        K keys;
        float tilt, throttle, brake;
    } cases[] = {
        {"nothing", {}, 0.5f, 0, 0},
        {"throttle", {{RaceKeyCode::Throttle(), 1}}, 0.5f, 1, 0},
        {"throttle and brake: the brake wins", {{RaceKeyCode::Throttle(), 1}, {RaceKeyCode::Brake(), 1}}, 0.5f, 0, 1},
        {"left and right cancel", {{RaceKeyCode::TiltLeft(), 1}, {RaceKeyCode::TiltRight(), 1}}, 0.5f, 0, 0},
        {"analog tilt left", {{RaceKeyCode::TiltLeft(), 0.4f}}, 0.3f, 0, 0},
        {"full tilt right", {{RaceKeyCode::TiltRight(), 1}}, 1, 0, 0},
        {"throttle is on/off", {{RaceKeyCode::Throttle(), 0.2f}}, 0.5f, 1, 0},
    };
    // One bike serves all cases, so every update must write all three controls. If the throttle
    // were left alone when braking, the 1 from the case before would show up in the brake case.
    auto& bike = Bike();
    for (const auto& c : cases) {
        RaceInputContainer keys;
        for (auto [code, value] : c.keys) keys.SetKeyValue(code, value);
        RaceInputManager::UpdateControls(keys, bike, false);
        EXPECT_FLOAT_EQ(bike.tilt, c.tilt) << c.name;
        EXPECT_EQ(bike.throttle, c.throttle) << c.name;
        EXPECT_EQ(bike.brake, c.brake) << c.name;
    }
    RaceInputContainer all;
    all.SetKeyValue(RaceKeyCode::Throttle(), 1);
    all.SetKeyValue(RaceKeyCode::TiltLeft(), 1);
    // The last argument marks the run as finished: the pressed throttle and tilt are dropped, the
    // bike levels out and the brake goes fully on.
    RaceInputManager::UpdateControls(all, bike, true);
    EXPECT_EQ(bike.tilt, 0.5f);
    EXPECT_EQ(bike.throttle, 0);
    EXPECT_EQ(bike.brake, 1) << "after the finish the bike brakes whatever is pressed";
}

TEST_F(RaceInputTest, TiltSensorIsFullFromAQuarterG) {
    auto& input = engine::Input::Instance();
    const struct {
        float x;
        float left, right;
    } cases[] = {{-0.1f, 0.4f, 0}, {0.3f, 0, 1}, {-1, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        input.SetAccelerometer(true, {c.x, 0, 0});
        // A new container for each case keeps the other side's entry from the previous lean out of
        // the size check.
        RaceInputContainer tilt;
        RaceInputManager::UpdateTilt(tilt);
        EXPECT_FLOAT_EQ(tilt.GetKeyValue(RaceKeyCode::TiltLeft()), c.left) << c.x;
        EXPECT_FLOAT_EQ(tilt.GetKeyValue(RaceKeyCode::TiltRight()), c.right) << c.x;
        EXPECT_EQ(tilt.size(), c.x == 0 ? 0u : 1u);
    }
    // A sensor that is switched off writes no entries at all, not zeros.
    input.SetAccelerometer(false);
    RaceInputContainer none;
    RaceInputManager::UpdateTilt(none);
    EXPECT_EQ(none.size(), 0u);
}

TEST_F(RaceInputTest, TheFirstRegisteredSourceWinsAndMergingFillsAllFive) {
    // Registration order is priority, so the keyboard must be registered before the tilt sensor
    // here.
    auto keyboard = RaceInput::RegisterContainer();
    auto tilt = RaceInput::RegisterContainer();
    keyboard->SetKeyValue(RaceKeyCode::TiltLeft(), 1);
    tilt->SetKeyValue(RaceKeyCode::TiltLeft(), 0.4f);
    tilt->SetKeyValue(RaceKeyCode::TiltRight(), 0.2f);
    RaceInputContainer merged;
    RaceInput::MergeInput(merged);
    EXPECT_EQ(merged.GetKeyValue(RaceKeyCode::TiltLeft()), 1);
    EXPECT_FLOAT_EQ(merged.GetKeyValue(RaceKeyCode::TiltRight()), 0.2f);
    // Merging writes an entry for each of the five keys, including the three that neither source
    // holds, so a reader of the merged input finds every key.
    EXPECT_EQ(merged.size(), 5u);
    RaceInput::UnregisterContainer(keyboard);
    // The test's own pointer keeps the container readable, but after unregistering it belongs to
    // the pool again and its owner must not write to it.
    EXPECT_EQ(keyboard->size(), 0u) << "back in the pool, cleared";
    // With the keyboard gone the same key falls through to the next source, the tilt sensor's 0.4.
    EXPECT_FLOAT_EQ(RaceInput::GetKeyValue(RaceKeyCode::TiltLeft()), 0.4f);
    // The list of sources is static, and the next test counts what is in it.
    RaceInput::UnregisterContainer(tilt);
}

TEST_F(RaceInputTest, OnScreenButtonsFeedTheirKeysAndShowTheTutorialHints) {
    auto& screen = engine::SceneObject::Create("GameScreen");
    auto& jump = engine::SceneObject::Create("Jump", &screen.transform()).AddComponent<RaceInputUIButton>();
    auto& hint = engine::SceneObject::Create("Hint", &screen.transform());
    auto& container = screen.AddComponent<RaceInputUIContainer>();
    auto key = std::make_shared<RaceInputUIContainer::KeyButton>();
    key->codeName = "Jump";
    key->button = &jump;
    key->hint = &hint;
    container.buttons.push_back(key);
    // After one frame the container on the screen has registered its source; the count below also
    // shows that no other source is present.
    Step();
    ASSERT_EQ(RaceInput::containers().size(), 1u);
    // The flag stands in for a finger on the button. The container copies it to the key during its
    // update, so the value is read only after another step.
    jump.isPressed = true;
    Step();
    EXPECT_EQ(RaceInput::GetKeyValue(RaceKeyCode::Jump()), 1);
    // The event names the key by its code, while the button was set up by name; the container has
    // to match the two to find the hint it switches.
    app::GameEventsRegistry::Invoke(app::ActivationRaceInputKeyGameEventData{{}, RaceKeyCode::Jump(), false});
    EXPECT_FALSE(hint.activeSelf());
    app::GameEventsRegistry::Invoke(app::ActivationRaceInputKeyGameEventData{{}, RaceKeyCode::Jump(), true});
    EXPECT_TRUE(hint.activeSelf());
    // No step follows: the source must be given back as the object is deactivated, or a button
    // held at that moment would stay pressed.
    screen.SetActive(false);
    EXPECT_TRUE(RaceInput::containers().empty()) << "a disabled screen gives its source back";
}

}  // namespace
}  // namespace mv8k::race
