/*
 * Steps the engine loop on the fixture's simulated clock and compares the journal with the exact
 * order of hooks, routines, timers, physics and rendering in a frame. Behaviours write to the
 * fixture's journal through a pointer that has to be set after the component is added and before
 * the next step. At 0.02 s a frame and a time scale of 1, one step means one fixed step; tests
 * change the scale or the frame length to pull scaled time, real time and frame count apart.
 */
#include "engine/scene/engine_loop.h"

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/reset.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/timer_queue.h"
#include "engine_fixture.h"

namespace mv8k::engine {
namespace {

struct Hooks : SceneBehaviour {
    std::vector<std::string>* journal = nullptr;
    void OnStart() override { journal->push_back("start"); }
    void OnFixedStep() override { journal->push_back("fixed"); }
    void OnUpdate() override { journal->push_back("update"); }
    void OnLateUpdate() override { journal->push_back("late"); }
    void OnEndOfFrame() override { journal->push_back("end"); }
    void OnDisabled() override { journal->push_back("disabled"); }
    void OnDestroyed() override { journal->push_back("destroyed"); }
    void OnApplicationPause(bool paused) override { journal->push_back(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }

    // Each pass spans two frames: started between frames, it resumes in the next frame's fixed
    // step, then at the update point of the frame after, then at the end of that same frame.
    Routine C_Points() {
        for (;;) {
            co_await NextFixedStep();
            journal->push_back("routine fixed");
            co_await NextFrame();
            journal->push_back("routine frame");
            co_await EndOfFrame();
            journal->push_back("routine end");
        }
    }
};

struct Plain : SceneBehaviour {};

class EngineLoopTest : public EngineFixture {
protected:
    Hooks& MakeHooks() {
        auto& hooks = SceneObject::Create("hooks").AddComponent<Hooks>();
        hooks.journal = &journal;
        return hooks;
    }
    int physicsSteps = 0;
    // The callback also checks that physics gets the fixed delta, since the time scale changes the
    // number of steps and not their length.
    void CountPhysics() {
        EngineLoop::Instance().SetPhysicsStep([this](float delta) {
            EXPECT_FLOAT_EQ(delta, Time::fixedDeltaTime);
            ++physicsSteps;
        });
    }
};

// The zero delay comes before even the start hook, and physics runs between the fixed hook and the
// routines waiting for a fixed step. In frame 2 the first routine gives "routine frame" and
// "routine end", while the second gives "routine fixed".
TEST_F(EngineLoopTest, AFrameRunsItsPointsInOrder) {
    Hooks& hooks = MakeHooks();
    EngineLoop::Instance().SetPhysicsStep([this](float) { journal.push_back("physics"); });
    const Subscription render = EngineLoop::Instance().rendering.Subscribe([this] { journal.push_back("render"); });
    TimerQueue::Instance().Delay(0, [this] { journal.push_back("delay"); });
    hooks.StartRoutine(hooks.C_Points());
    Step();
    hooks.StartRoutine(hooks.C_Points());  // its next fixed step is the next frame's
    // The object is only marked here: it still runs through frame 2, and its disabled and
    // destroyed hooks come after the end-of-frame routines.
    ObjectStore::Instance().Destroy(hooks.sceneObject());
    journal.push_back("--");
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  "delay",         "start", "fixed",  "physics", "routine fixed", "update",        "late",
                  "render",        "end",   "--",     "fixed",   "physics",       "routine fixed", "update",
                  "routine frame", "late",  "render", "end",     "routine end",   "disabled",      "destroyed"}));
}

// Five frames put 0.1 s on both clocks; ten more at scale 0 add 0.2 s to unscaled time alone,
// hence 0.1 and 0.3. At scale 2 one frame is 0.04 s of scaled time, which holds two fixed steps,
// so 5 becomes 7.
TEST_F(EngineLoopTest, TimeScaleZeroStopsPhysicsAndScaledWaitsButNotFrames) {
    CountPhysics();
    Step(5);
    EXPECT_EQ(physicsSteps, 5);
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(physicsSteps, 5);
    EXPECT_EQ(Time::frameCount(), 15);
    EXPECT_NEAR(Time::time(), 0.1, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.3, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    Time::SetTimeScale(2);
    Step(1);
    EXPECT_EQ(physicsSteps, 7);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.04f);
}

Routine C_Scaled(std::vector<std::string>* journal) {
    co_await WaitSeconds{0.1f};
    journal->push_back("scaled");
}
Routine C_Real(std::vector<std::string>* journal) {
    co_await WaitRealSeconds{0.1f};
    journal->push_back("real");
}

TEST_F(EngineLoopTest, RealTimeWaitsGoOnWhileTheGameIsPaused) {
    auto& plain = SceneObject::Create("plain").AddComponent<Plain>();
    Time::SetTimeScale(0);
    plain.StartRoutine(C_Scaled(&journal));
    plain.StartRoutine(C_Real(&journal));
    Step(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"real"}));
    // No step follows, so realtimeSinceStartup has to ask the clock and not a value stored for the
    // frame: ten frames of 0.02 s plus 5 s give 5.2.
    clock->AdvanceSeconds(5);  // real time is live within a frame and counts system sleep
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.2, 1e-9);
}

TEST_F(EngineLoopTest, AStalledFrameCountsAtMostTheMaximumAndItsFixedStepsAreCapped) {
    CountPhysics();
    Step();
    physicsSteps = 0;
    // The 10 s count as a third of a second, and 0.333 / 0.02 holds 16 whole steps. At scale 4 the
    // same stall would hold about 66, so there the cap decides. The last frame's 0.005 s at scale
    // 4 is exactly one step.
    Step(1, 10.0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime);
    EXPECT_EQ(physicsSteps, 16);  // a third of a second
    Time::SetTimeScale(4);
    physicsSteps = 0;
    Step(1, 10.0);
    EXPECT_EQ(physicsSteps, EngineLoop::maximumFixedStepsPerFrame);
    physicsSteps = 0;
    Step(1, 0.005);  // the dropped time does not come back
    EXPECT_EQ(physicsSteps, 1);
}

TEST_F(EngineLoopTest, DelaysRunOnTheLoopInRealTimeAndCanBeCancelled) {
    auto& timers = TimerQueue::Instance();
    timers.Delay(0.05, [this] { journal.push_back("b"); });
    // A zero delay added from inside a callback waits for the next frame instead of running in the
    // same one. Real time reads 0.02, 0.04 and 0.06 s, which gives a, added and b in turn.
    timers.Delay(0.01, [this, &timers] {
        journal.push_back("a");
        timers.Delay(0, [this] { journal.push_back("added"); });
    });
    const auto cancelled = timers.Delay(0.01, [this] { journal.push_back("cancelled"); });
    EXPECT_TRUE(timers.Cancel(cancelled));
    EXPECT_FALSE(timers.Cancel(cancelled));
    Time::SetTimeScale(0);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "added", "b"}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(EngineLoopTest, TimedDestroysFollowScaledTime) {
    MakeHooks();
    auto& doomed = SceneObject::Create("doomed");
    Handle<SceneObject> handle(doomed);
    // DestroyAfter is given a moment on the scaled clock, not a duration. Frame 2 ends at 0.04 s,
    // short of 0.05; frame 3 passes it at 0.06.
    ObjectStore::Instance().DestroyAfter(doomed, Time::time() + 0.05);
    Step(2);
    EXPECT_TRUE(handle.isAlive());
    Step();
    EXPECT_TRUE(handle.isDestroyed());
}

// Hooks that a class leaves as they are are skipped after their first frame; those overridden anywhere in
// the class's line run every frame, in the order of the behaviours.
struct Counted : SceneBehaviour {
    std::vector<std::string>* journal = nullptr;
    void OnUpdate() override { journal->push_back(sceneObject().name() + " update"); }
};
struct LateToo : Counted {
    void OnLateUpdate() override { journal->push_back(sceneObject().name() + " late"); }
};

TEST_F(EngineLoopTest, EachFrameHookReachesTheBehavioursThatHaveIt) {
    auto& first = SceneObject::Create("a").AddComponent<LateToo>();
    SceneObject::Create("plain").AddComponent<Plain>();
    auto& second = SceneObject::Create("b").AddComponent<Counted>();
    first.journal = second.journal = &journal;
    Step(3);
    // Switching b off and on between frames must neither lose its place among the updates nor
    // enter it twice, so the fourth frame reads like the first three.
    second.SetEnabled(false);
    second.SetEnabled(true);
    Step();
    const std::vector<std::string> frame = {"a update", "b update", "a late"};
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, expected);
}

TEST_F(EngineLoopTest, AHookThatEveryBehaviourLeavesIdleReachesOneThatComesWithIt) {
    auto& idle = SceneObject::Create("b").AddComponent<Counted>();
    idle.journal = &journal;
    Step(2);
    // Two frames have passed in which no behaviour had a late update, so the loop may be skipping
    // that hook; adding or enabling a LateToo has to bring it back.
    auto& late = SceneObject::Create("a").AddComponent<LateToo>();
    late.journal = &journal;
    Step();
    late.SetEnabled(false);
    Step();
    late.SetEnabled(true);
    Step();
    ObjectStore::Instance().Destroy(late.sceneObject());
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b update", "b update", "b update", "a update", "a late", "b update",
                                                 "b update", "a update", "a late", "b update", "a update", "a late",
                                                 "b update"}));
}

// Repeating a pause or a quit without a change of state reaches no hook. Quitting does not switch
// behaviours off, so disabling one afterwards still runs its disabled hook.
TEST_F(EngineLoopTest, PauseAndQuitReachEveryEnabledBehaviourOnce) {
    Hooks& hooks = MakeHooks();
    Step();
    journal.clear();
    auto& loop = EngineLoop::Instance();
    loop.ApplicationPause(true);
    loop.ApplicationPause(true);
    loop.ApplicationPause(false);
    loop.ApplicationQuit();
    loop.ApplicationQuit();
    hooks.SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"paused", "resumed", "quit", "disabled"}));
    EXPECT_TRUE(loop.isQuitting());
}

TEST_F(EngineLoopTest, ResetEngineTearsDownEverythingForANewBoot) {
    Hooks& hooks = MakeHooks();
    hooks.StartRoutine(hooks.C_Points());
    SceneObject::Create("kept").KeepAcrossScenes();
    TimerQueue::Instance().Delay(1, [] {});
    Step(3);
    // Takes the object kept across scenes, the waiting routines and the pending timer as well. The
    // hooks reference is dead from here on, so a new one is made below.
    ResetEngine();
    EXPECT_EQ(ObjectStore::Instance().liveCount(), 0u);
    EXPECT_EQ(RoutineScheduler::Instance().runningCount(), 0u);
    EXPECT_EQ(TimerQueue::Instance().pendingCount(), 0u);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(SceneManager::Instance().scenes().size(), 0u);
    // The next boot runs as the first did.
    Hooks& again = MakeHooks();
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "fixed", "update", "late", "end"}));
    EXPECT_EQ(Time::frameCount(), 1);
    (void)again;
}

}  // namespace
}  // namespace mv8k::engine
