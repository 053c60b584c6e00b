// The race clock: scaled game time, cut down to the millisecond.
#include "race/checkpoints/race_stopwatch.h"
#include "race_fixture.h"

namespace mv8k::race {
namespace {

// Cutting goes towards minus infinity and not towards zero: -0.0004 s is -0.4 ms, which becomes -1
// ms. With three arguments the base is added to the time since the start before cutting, as in 10
// + (102.3456 - 100) = 12.3456, cut to 12.345.
TEST(RaceStopwatchRoundingTest, CutsDownToTheMillisecond) {
    const struct {
        float value, rounded;
    } cases[] = {{12.3456f, 12.345f}, {13.0f, 13.0f}, {0.0009f, 0}, {7.9999f, 7.999f}, {-0.0004f, -0.001f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RaceStopwatch::RoundTimer(c.value), c.rounded) << c.value;
    EXPECT_FLOAT_EQ(RaceStopwatch::RoundTimer(10, 100, 102.3456f), 12.345f);
    // A day into a session, single precision would have cut the run to 12.343 s.
    EXPECT_FLOAT_EQ(RaceStopwatch::RoundTimer(0, 86400.0, 86412.3456), 12.345f);
}

TEST(RaceStopwatchRoundingTest, SleepReadsTheBaseUnroundedAndAFinishedClockStands) {
    RaceStopwatch stopwatch;
    stopwatch.SetBaseTime(7.12345f);
    EXPECT_FLOAT_EQ(stopwatch.timer(), 7.12345f);
    // The fields are set by hand, so no game time is needed: 10 + (103 - 100) = 13. A finished
    // clock reads its stored end and not the current time.
    stopwatch.baseTime = 10;
    stopwatch.startedAt = 100;
    stopwatch.finishedAt = 103;
    stopwatch.state = RaceStopwatch::State::Finished;
    EXPECT_FLOAT_EQ(stopwatch.timer(), 13.0f);
    stopwatch.Reset();
    EXPECT_EQ(stopwatch.state, RaceStopwatch::State::Sleep);
    EXPECT_EQ(stopwatch.timer(), 0);
}

using RaceStopwatchTest = testing_race::RaceTest;

TEST_F(RaceStopwatchTest, RunsOnScaledTimeAndStandsWhilePaused) {
    Step(5);
    RaceStopwatch stopwatch;
    stopwatch.SetBaseTime(2);
    stopwatch.Start();
    Run(1);
    // Base 2 plus one second. The tolerance allows for the millisecond that cutting can take off.
    EXPECT_NEAR(stopwatch.timer(), 3, 0.0011f);
    // The time scale is shared by the whole program, so it is set back to 1 before the clock goes
    // on.
    engine::Time::SetTimeScale(0);
    const float paused = stopwatch.timer();
    Run(1);
    EXPECT_EQ(stopwatch.timer(), paused);
    engine::Time::SetTimeScale(1);
    Run(0.5f);
    stopwatch.Finish();
    const float finished = stopwatch.timer();
    EXPECT_NEAR(finished, 3.5f, 0.0011f);
    Run(1);
    EXPECT_EQ(stopwatch.timer(), finished);
}

}  // namespace
}  // namespace mv8k::race
