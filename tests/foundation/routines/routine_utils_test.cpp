/*
 * Drives coroutines one frame at a time with Step and reads from a journal and counters when they
 * start, resume and end. RoutineSingleton holds one running routine at a time and raises
 * stateChanged as it starts and ends. Other tests cover waits on scaled time, real time or a
 * condition, and stopping routines by the method that made them. A started routine runs up to its
 * first suspension inside the starting call, so its first entries are there before any Step.
 */
#include <gtest/gtest.h>

#include "../jobs_fixture.h"
#include "engine/scene/scene_behaviour.h"
#include "foundation/routines/routine_singleton.h"
#include "foundation/routines/scene_behaviour_utils.h"
#include "foundation/routines/wait_for_realtime_seconds.h"

namespace mv8k::foundation {
namespace {

struct Runner : engine::SceneBehaviour {
    std::vector<std::string> journal;
    int waits = 0;

    // The name is taken by value so that it lives in the coroutine's frame; a reference to the
    // caller's temporary would dangle after the first suspension. With zero frames the body never
    // suspends and runs through in one go.
    engine::Routine C_Frames(std::string name, int frames) {
        journal.push_back(name + " begin");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        journal.push_back(name + " end");
    }
    // Has no end of its own, so it runs until something stops it, and the number of ticks tells
    // how often it was resumed.
    engine::Routine C_Tick() {
        for (;;) {
            journal.push_back("tick");
            co_await engine::NextFrame();
        }
    }
    engine::Routine C_AwaitSingleton(RoutineSingleton* singleton) {
        co_await *singleton;
        journal.push_back("after singleton");
    }
    engine::Routine C_RealWait(float seconds) {
        co_await WaitForRealtimeSeconds(seconds);
        journal.push_back("real");
    }
};

class RoutineUtilsTest : public JobsFixture {
protected:
    Runner& runner = Make("runner").AddComponent<Runner>();
    RoutineSingleton singleton;
    int changes = 0;
    int callbacks = 0;
    // Declared after the singleton and the counter, so the subscription is made on a finished
    // object and is dropped before either of them is destroyed.
    engine::Subscription watch = singleton.stateChanged.Subscribe([this] { ++changes; });
    std::function<void()> callback = [this] { ++callbacks; };
};

TEST_F(RoutineUtilsTest, ASingletonRunsOneRoutineAndTellsItsChanges) {
    singleton.Start(runner, runner.C_Frames("first", 2), callback);
    // Ignored, because the first routine is still running: the body of the second never begins,
    // and no change is raised.
    singleton.Start(runner, runner.C_Frames("second", 2), callback);
    EXPECT_EQ(runner.journal, std::vector<std::string>{"first begin"});
    EXPECT_EQ(changes, 1);
    runner.StartRoutine(runner.C_AwaitSingleton(&singleton));
    Step();
    EXPECT_TRUE(singleton.inProcess());
    // The first step only moves the loop to its second wait; this one ends the routine. The two
    // changes are its start and its end.
    Step();
    EXPECT_FALSE(singleton.inProcess());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(changes, 2);
    Step();
    EXPECT_EQ(runner.journal, (std::vector<std::string>{"first begin", "first end", "after singleton"}));
}

TEST_F(RoutineUtilsTest, ARoutineThatEndsInItsFirstStepEndsTheSingletonLater) {
    singleton.Start(runner, runner.C_Frames("quick", 0), callback);
    EXPECT_EQ(runner.journal, (std::vector<std::string>{"quick begin", "quick end"}));
    // The body has finished inside Start, yet the singleton reports the end and calls back only on
    // the next step. Code that follows Start can therefore count on inProcess being true.
    EXPECT_TRUE(singleton.inProcess());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(callbacks, 0);
    Step();
    EXPECT_FALSE(singleton.inProcess());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(RoutineUtilsTest, StopAndRestartEndTheRoutineWithoutItsCallback) {
    // Stopping an idle singleton raises no change.
    singleton.Stop();
    EXPECT_EQ(changes, 0);

    singleton.Start(runner, runner.C_Tick(), callback);
    singleton.Restart(runner, runner.C_Frames("next", 1));
    EXPECT_EQ(changes, 2);  // one for each start; the restart's stop is quiet
    Step(3);
    EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "tick"), 1);
    EXPECT_FALSE(singleton.inProcess());
    // The two starts made two changes, and the natural end of the restarted routine makes the
    // third.
    EXPECT_EQ(changes, 3);

    singleton.Start(runner, runner.C_Tick(), callback);
    singleton.Stop();
    // Unlike the stop inside Restart, a plain Stop is announced: the start and the stop take the
    // count from 3 to 5. Neither kind of stop runs the callback.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(callbacks, 0);
    Step(2);
    // One tick comes from each Start; a stopped routine is not resumed by later steps.
    EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "tick"), 2);
}

TEST_F(RoutineUtilsTest, ASingletonThatGoesStopsItsRoutine) {
    {
        RoutineSingleton local;
        local.Start(runner, runner.C_Tick());
    }
    Step(2);
    EXPECT_EQ(runner.journal, std::vector<std::string>{"tick"});
}

TEST_F(RoutineUtilsTest, WaitTimeFollowsScaledTime) {
    int ends = 0;
    // A wait of zero or less calls back inside the call itself, before any step.
    SceneBehaviourUtils::WaitTime(runner, 0, [&] { ++ends; });
    SceneBehaviourUtils::WaitTime(runner, -1, [&] { ++ends; });
    EXPECT_EQ(ends, 2);

    SceneBehaviourUtils::WaitTime(runner, 1, [&] { ++ends; });
    // At scale 0 the one-second wait makes no headway however many frames pass; it ends only after
    // the scale is back at 1.
    engine::Time::SetTimeScale(0);
    Step(100);
    EXPECT_EQ(ends, 2);
    engine::Time::SetTimeScale(1);
    Step(51);
    EXPECT_EQ(ends, 3);
}

TEST_F(RoutineUtilsTest, RealTimeWaitsIgnoreTheTimeScale) {
    engine::Time::SetTimeScale(0);
    runner.StartRoutine(runner.C_RealWait(0.5f));
    // The half-second wait is still pending after 24 steps and over after 26, although scaled time
    // stands still. The gap leaves room for rounding at the boundary.
    Step(24);
    EXPECT_TRUE(runner.journal.empty());
    Step(2);
    EXPECT_EQ(runner.journal, std::vector<std::string>{"real"});
}

TEST_F(RoutineUtilsTest, WaitWhileEndsOnTheFirstStepItsConditionFails) {
    int ends = 0;
    int asked = 0;
    SceneBehaviourUtils::WaitWhile<Runner>(
        runner, [&](Runner&) { return ++asked <= 3; }, [&] { ++ends; });
    // The condition is asked once inside the call and then once a step. The first three answers
    // are true, so after two steps nothing has ended; the fourth, on the third step, is false.
    Step(2);
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(ends, 1);
    // A condition that is false from the start ends the wait inside the call.
    SceneBehaviourUtils::WaitWhile<Runner>(
        runner, [](Runner&) { return false; }, [&] { ++ends; });
    EXPECT_EQ(ends, 2);
}

struct BlinkerBase : engine::SceneBehaviour {
    int blinks = 0;
    engine::Routine C_Blink() {
        for (;;) {
            ++blinks;
            co_await engine::NextFrame();
        }
    }
};

struct Blinker : BlinkerBase {
    int others = 0;
    engine::Routine C_Other() {
        for (;;) {
            ++others;
            co_await engine::NextFrame();
        }
    }
};

TEST_F(RoutineUtilsTest, RoutinesAreStoppedByTheirMethod) {
    auto& blinker = Make("blinker").AddComponent<Blinker>();
    // The method is inherited, so this expression is a pointer to a member of BlinkerBase;
    // StartRoutine has to accept it together with a Blinker.
    SceneBehaviourUtils::StartRoutine(blinker, &Blinker::C_Blink);
    SceneBehaviourUtils::StartRoutine(blinker, &Blinker::C_Blink);
    SceneBehaviourUtils::StartRoutine(blinker, &Blinker::C_Other);
    EXPECT_EQ(blinker.blinks, 2);
    // Stops both running blink routines and starts one, which counts at once, from 2 to 3. The
    // next step adds only 1; had one of the old routines survived, it would add 2.
    SceneBehaviourUtils::RestartRoutine(blinker, &Blinker::C_Blink);
    EXPECT_EQ(blinker.blinks, 3);
    Step();
    EXPECT_EQ(blinker.blinks, 4);
    SceneBehaviourUtils::StopRoutine(blinker, &Blinker::C_Blink);
    Step();
    EXPECT_EQ(blinker.blinks, 4);
    // One count at the start and one for each of the two steps: stopping the blinking leaves the
    // other routine running.
    EXPECT_EQ(blinker.others, 3);
}

}  // namespace
}  // namespace mv8k::foundation
