/*
 * Drives an effect player frame by frame and checks which times it hands to its effect. Each test
 * works on one object that carries a Recorder and a player; Step advances the engine clock, the
 * player turns frame time into normalized time, and the Recorder keeps what it was shown. The play
 * modes, both directions, disabling and the choice of clock are all read back through the recorded
 * list or normalizedTime.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/engine_fixture.h"
#include "engine/scene/scene_object.h"
#include "uikit/tweens/gui_effect_player.h"

namespace mv8k::uikit {
namespace {

using Mode = GUIEffectPlayer::PlayMode;

// Keeps the whole history, so a test can check how many steps ran and not only where the effect
// stands.
class Recorder : public GUIEffect {
public:
    std::vector<float> shown;

protected:
    void ShowTime(float t) override { shown.push_back(t); }
};

class EffectPlayerTest : public engine::EngineFixture {
protected:
    static constexpr double fps60 = 1.0 / 60;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        object = &engine::SceneObject::Create("tween");
        effect = &object->AddComponent<Recorder>();
        player = &object->AddComponent<GUIEffectPlayer>();
        // One frame passes before any test plays, so the frames counted in a test begin after it.
        Step(1, fps60);
    }
    // Frames until the pass ends, at most `limit`.
    int RunOut(int limit = 100) {
        int frames = 0;
        // The limit ends the wait for a pass that never finishes, such as a loop; the return value
        // is then the limit itself.
        while (player->isPlaying() && frames < limit) {
            Step(1, fps60);
            ++frames;
        }
        return frames;
    }

    engine::SceneObject* object = nullptr;
    Recorder* effect = nullptr;
    GUIEffectPlayer* player = nullptr;
    std::vector<std::string> warnings;
};

TEST_F(EffectPlayerTest, APassAdvancesByTheFrameTimeAndEndsWithItsEnd) {
    effect->SetDefaultTime(0.5f);
    player->PlayEffect();
    ASSERT_EQ(effect->shown.size(), 1u);
    EXPECT_EQ(effect->shown[0], 0);  // the first step runs at once
    EXPECT_TRUE(player->isPlaying());
    Step(1, fps60);
    // One frame is 1/60 s of a 0.5 s effect, which is 1/30 of the pass.
    EXPECT_NEAR(effect->normalizedTime(), 1.0 / 30, 1e-4);
    // The half second would finish the pass. It adds only 1/15, so the cap is 1/30 s of effect
    // time.
    Step(1, 0.5);  // a stalled frame moves the effect by the cap only
    EXPECT_NEAR(effect->normalizedTime(), 1.0 / 30 + 1.0 / 15, 1e-4);
    const int frames = RunOut();
    // The pass stands at 1/30 + 2/30 = 0.1, and the other 0.9 takes 27 frames at 1/30 each. The
    // two spare frames allow for rounding and the closing step.
    EXPECT_GE(frames, 27);
    EXPECT_LE(frames, 29);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(effect->shown.back(), 1);
    EXPECT_EQ(effect->shown.end()[-2], 1);  // reached, then written once more as the end
    EXPECT_EQ(player->normalizedTime(), 1);
}

TEST_F(EffectPlayerTest, AnInversePassRunsBackFromWhereItIs) {
    effect->SetDefaultTime(0.25f);
    player->PlayEffect();
    RunOut();
    // The inverse also takes its first step at once, so 1 is shown before any frame passes. The
    // next frame takes off (1/60) / 0.25 = 1/15.
    player->PlayEffectInverse();
    EXPECT_EQ(effect->shown.back(), 1);
    Step(1, fps60);
    EXPECT_NEAR(effect->normalizedTime(), 1 - 1.0 / 15, 1e-4);
    RunOut();
    EXPECT_EQ(effect->normalizedTime(), 0);
    // Half way through a forward pass, the inverse turns round at that point.
    player->PlayEffect();
    for (int i = 0; i < 5; ++i) Step(1, fps60);
    const float turn = effect->normalizedTime();
    player->PlayEffectInverse();
    EXPECT_FLOAT_EQ(effect->normalizedTime(), turn);
    Step(1, fps60);
    EXPECT_LT(effect->normalizedTime(), turn);
}

TEST_F(EffectPlayerTest, ALoopStartsEachLaterPassFromTheStart) {
    effect->SetDefaultTime(0.1f);
    player->PlayWithDirection(Mode::Loop, 1);
    std::vector<float> seen;
    // A pass of 0.1 s is six frames, so twenty frames hold about three passes. The last five are
    // nearly a whole pass and must include a time from its first half.
    for (int i = 0; i < 20; ++i) {
        Step(1, fps60);
        seen.push_back(effect->normalizedTime());
    }
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), 1.0f) != seen.end());
    EXPECT_LT(*std::min_element(seen.end() - 5, seen.end()), 0.5f);  // it came round again
}

TEST_F(EffectPlayerTest, ZeroLengthLoopsAndPingPongsStepOncePerFrame) {
    effect->SetDefaultTime(0);
    player->PlayWithDirection(Mode::Loop, 1);
    for (int i = 0; i < 3; ++i) {
        Step(1, fps60);
        EXPECT_EQ(effect->normalizedTime(), 1);
    }
    // The turn needs a frame of its own: the call shows 1 at once, then the frames alternate
    // between 0 and 1.
    player->PlayWithDirection(Mode::PingPong, 1);
    EXPECT_EQ(effect->normalizedTime(), 1);
    Step(1, fps60);
    EXPECT_EQ(effect->normalizedTime(), 0);
    Step(1, fps60);
    EXPECT_EQ(effect->normalizedTime(), 1);
    // Bounds the total number of steps: a pass without length must not repeat itself within a
    // single frame.
    EXPECT_LT(effect->shown.size(), 20u);
    EXPECT_TRUE(warnings.empty());
    player->PlayWithDirection(Mode::Once, -1);
    EXPECT_EQ(effect->normalizedTime(), 0);  // a zero length jumps to the end of its direction
}

TEST_F(EffectPlayerTest, APingPongTurnsAtEachEnd) {
    effect->SetDefaultTime(0.1f);
    player->PlayWithDirection(Mode::PingPong, 1);
    float highest = 0, lowestAfter = 1;
    bool turned = false;
    // Six frames go up and six come down, so fourteen are enough to see the far side of the turn.
    // lowestAfter begins at 1 and is only lowered once the top has been reached.
    for (int i = 0; i < 14; ++i) {
        Step(1, fps60);
        const float t = effect->normalizedTime();
        if (t == 1) turned = true;
        highest = std::max(highest, t);
        if (turned) lowestAfter = std::min(lowestAfter, t);
    }
    EXPECT_EQ(highest, 1);
    EXPECT_LT(lowestAfter, 0.5f);
}

TEST_F(EffectPlayerTest, GlobalModesFollowTheClock) {
    effect->SetDefaultTime(2);
    player->PlayWithDirection(Mode::PingPongGlobal, 1);
    Step(149, 0.02);
    const double g = engine::Time::unscaledTime();
    // A round trip of a 2 s effect takes 4 s, and r is the place within it. At r = 3 the expected
    // time is 1 - |3 - 2| / 2 = 0.5.
    const double r = g - std::floor(g / 4) * 4;
    EXPECT_NEAR(effect->normalizedTime(), 1 - std::abs(r - 2) / 2, 1e-4);
    EXPECT_NEAR(effect->normalizedTime(), 0.5, 0.02);  // about three seconds: on the way down
    player->PlayWithDirection(Mode::LoopGlobal, 1);
    // The clock has gone through one whole 2 s pass, so that is taken off: at 3 s the loop stands
    // at 0.5.
    EXPECT_NEAR(effect->normalizedTime(), (g - 2) / 2, 1e-4);
    EXPECT_TRUE(player->isPlaying());
    player->StopEffect();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(EffectPlayerTest, UnknownModesWarn) {
    player->PlayWithDirection(static_cast<Mode>(0), 1);
    player->PlayWithDirection(static_cast<Mode>(6), 1);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Unknown play mode: 0", "Unknown play mode: 6"}));
}

TEST_F(EffectPlayerTest, AutoPlayResumesAfterADisable) {
    auto& other = engine::SceneObject::Create("auto");
    auto& recorder = other.AddComponent<Recorder>();
    recorder.SetDefaultTime(0.5f);
    auto& autoPlayer = other.AddComponent<GUIEffectPlayer>();
    autoPlayer.playAutomatically = true;
    Step(1, fps60);  // start
    for (int i = 0; i < 5; ++i) Step(1, fps60);
    const float paused = recorder.normalizedTime();
    EXPECT_GT(paused, 0);
    // Three frames go by while the object is inactive. On return the effect stands where it
    // stopped, before a new frame has run, so the time spent disabled is not counted.
    other.SetActive(false);
    Step(3, fps60);
    EXPECT_FALSE(autoPlayer.isPlaying());
    other.SetActive(true);
    EXPECT_FLOAT_EQ(recorder.normalizedTime(), paused);
    Step(1, fps60);
    EXPECT_GT(recorder.normalizedTime(), paused);
}

TEST_F(EffectPlayerTest, ResetAndEnds) {
    effect->SetDefaultTime(0.5f);
    player->SetEffectToEnd();
    EXPECT_EQ(effect->normalizedTime(), 1);
    player->RestartEffect();
    EXPECT_EQ(effect->normalizedTime(), 0);
    EXPECT_TRUE(player->isPlaying());
    player->ResetEffect();
    EXPECT_FALSE(player->isPlaying());
    auto& lonely = engine::SceneObject::Create("lonely").AddComponent<GUIEffectPlayer>();
    lonely.PlayEffect();  // no effect: only the end is recorded
    EXPECT_EQ(lonely.normalizedTime(), 1);
}

TEST_F(EffectPlayerTest, TheScaledClockHoldsWhileTheGameIsPaused) {
    effect->SetDefaultTime(1);
    player->updateMode = EffectPlayerUpdateMode::FixedStep;
    player->useTimeScale = true;
    player->PlayEffect();
    Step(3, 0.02);
    const float running = effect->normalizedTime();
    EXPECT_GT(running, 0);
    // Frames still run at a scale of 0, but the scaled clock adds nothing, so the effect holds its
    // place.
    engine::Time::SetTimeScale(0);
    Step(3, 0.02);
    EXPECT_EQ(effect->normalizedTime(), running);
    player->useTimeScale = false;
    player->updateMode = EffectPlayerUpdateMode::EndOfFrame;
    // Playing again in the middle of a pass goes on from the current time: three frames of 0.02 s
    // over a 1 s effect add 0.06, although the time scale is still 0.
    player->PlayEffect();
    Step(3, 0.02);
    EXPECT_NEAR(effect->normalizedTime(), running + 0.06f, 1e-3);
    // The scale belongs to the engine clock and not to this player, so the test puts it back
    // itself.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace mv8k::uikit
