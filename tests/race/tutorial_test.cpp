// The first race's lessons: key hints until each key is used, and one pause when the bike pitches too far.
#include "app/events/race_input_game_event_data.h"
#include "engine/core/event.h"
#include "race/core/race_params.h"
#include "race/input/race_input.h"
#include "race/input/race_key_code.h"
#include "race/players/race_player_entry.h"
#include "race/tutorial/race_tutorial_manager.h"
#include "race_fixture.h"

namespace mv8k::race {
namespace {

// Runs the tutorial manager without a loaded race, with a player entry and params made by hand.
// What the hints would do is read from the activation events it sends.
class TutorialTest : public testing_race::RaceTest {
protected:
    // The subscriber is a plain static function and cannot reach the fixture, so the record is
    // static too. It outlives a single test and has to be cleared before use.
    static std::vector<std::pair<int32_t, bool>>& Activations() {
        static std::vector<std::pair<int32_t, bool>> seen;
        return seen;
    }
    static void OnActivation(app::ActivationRaceInputKeyGameEventData data) {
        Activations().emplace_back(data.keyCode, data.isActive);
    }
    std::shared_ptr<RaceTutorialManager> Tutorial(bool show) {
        Activations().clear();
        // Subscribed before the race is created, because the first activation events are sent
        // during OnRaceCreated.
        gameEvents += app::GameEventsRegistry::Subscribe(&OnActivation);
        auto tutorial = std::make_shared<RaceTutorialManager>();
        tutorial->Construct();
        auto params = std::make_shared<RaceParams>();
        params->showTutorial = show;
        player = std::make_shared<RacePlayerEntry>();
        // The lessons run only for a living player, as the crash test below shows, so this must be
        // set for Update to do anything.
        player->isAlive = true;
        tutorial->OnRaceCreated(player, params);
        return tutorial;
    }
    std::shared_ptr<RacePlayerEntry> player;
    engine::Subscriptions gameEvents;
};

TEST_F(TutorialTest, WithoutTheTutorialEveryHintIsHiddenAndNothingPauses) {
    auto tutorial = Tutorial(false);
    // Five keys have hints. Without the tutorial they are sent as inactive instead of not at all,
    // since a screen may start with them visible.
    ASSERT_EQ(Activations().size(), 5u);
    for (auto [code, active] : Activations()) EXPECT_FALSE(active);
    tutorial->Update();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TutorialTest, AUsedKeyHidesItsHintAtOnce) {
    auto tutorial = Tutorial(true);
    auto keys = RaceInput::RegisterContainer();
    keys->SetKeyValue(RaceKeyCode::Throttle(), 1);
    keys->SetKeyValue(RaceKeyCode::Brake(), 1);
    // Drops the events sent when the race was created, so that what remains comes from the one
    // Update below.
    Activations().clear();
    tutorial->Update();
    EXPECT_EQ(Activations(),
              (std::vector<std::pair<int32_t, bool>>{{RaceKeyCode::Throttle(), false}, {RaceKeyCode::Brake(), false}}));
    // Two of the five hints are done, throttle and brake, and the other three still wait for their
    // keys.
    EXPECT_EQ(tutorial->activeKeyCodes().size(), 3u);
    RaceInput::UnregisterContainer(keys);
}

TEST_F(TutorialTest, PitchingTooFarPausesUntilTheSavingKey) {
    // Pitch is an angle from 0 to 360, so 301 means -59 and is as close to level as 59. At 100 the
    // bike has tipped too far one way and the left tilt key saves it, while 200 means -160 and
    // asks for the right one.
    const struct {
        float pitch;
        bool shows;
        bool right;
    } cases[] = {{59, false, false}, {301, false, false}, {200, true, true}, {100, true, false}};
    // Uses a fresh manager for each pitch, because the pause comes once per run and would
    // otherwise be spent after the first case that shows it.
    for (const auto& c : cases) {
        auto tutorial = Tutorial(true);
        tutorial->CheckPitch(c.pitch);
        EXPECT_EQ(tutorial->tiltTooHighSent(), c.shows) << c.pitch;
        if (!c.shows) continue;
        // The pause is made by stopping game time. Update is called by hand here, so it still sees
        // the keys while time stands.
        EXPECT_EQ(engine::Time::timeScale(), 0) << c.pitch;
        const int32_t wanted = c.right ? RaceKeyCode::TiltRight() : RaceKeyCode::TiltLeft();
        const int32_t other = c.right ? RaceKeyCode::TiltLeft() : RaceKeyCode::TiltRight();
        ASSERT_EQ(tutorial->awaitKeyCodes(), std::vector<int32_t>{wanted}) << c.pitch;
        EXPECT_EQ(Activations().back(), std::make_pair(wanted, true)) << "the awaited key's hint shows";
        auto keys = RaceInput::RegisterContainer();
        keys->SetKeyValue(other, 1);
        tutorial->Update();
        EXPECT_EQ(engine::Time::timeScale(), 0) << "the other tilt key does not resume";
        keys->SetKeyValue(wanted, 1);
        tutorial->Update();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        // The same pitch again must not stop the game a second time, even though the bike is still
        // tipped too far.
        tutorial->CheckPitch(c.pitch);
        EXPECT_EQ(engine::Time::timeScale(), 1) << "once per run";
        RaceInput::UnregisterContainer(keys);
        tutorial->Deconstruct();
    }
}

// The throttle is held, which would hide a hint for a living player. With the player dead, Update
// leaves the five hints as they were.
TEST_F(TutorialTest, ACrashEndsTheLessons) {
    auto tutorial = Tutorial(true);
    player->isAlive = false;
    auto keys = RaceInput::RegisterContainer();
    keys->SetKeyValue(RaceKeyCode::Throttle(), 1);
    tutorial->Update();
    EXPECT_EQ(tutorial->activeKeyCodes().size(), 5u);
    RaceInput::UnregisterContainer(keys);
}

}  // namespace
}  // namespace mv8k::race
