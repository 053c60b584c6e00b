/*
 * Starts coroutines on behaviours, steps the engine a frame at a time and checks at which frame
 * and point they resume, stop or are freed. Note stamps its entries with the frame number, so one
 * journal comparison covers both order and timing. A routine's first step runs before StartRoutine
 * returns; from then on the scheduler resumes it when its wait is over. Stopping a routine marks
 * it and its coroutine frame is freed later, which is why some tests watch the lifetime of a local
 * as well as the handle.
 */
#include "engine/scene/routine.h"

#include <gtest/gtest.h>

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_behaviour.h"
#include "engine_fixture.h"
#include "support/allocation_count.h"

namespace mv8k::engine {
namespace {

struct Runner : SceneBehaviour {
    std::vector<std::string>* journal = nullptr;

    void Note(const std::string& what) {
        journal->push_back(what + "@" + std::to_string(Time::frameCount()) + (Time::inFixedStep() ? "f" : ""));
    }
    Routine C_Waits() {
        Note("begin");
        co_await NextFrame();
        Note("frame");
        co_await NextFixedStep();
        Note("fixed");
        co_await EndOfFrame();
        Note("end-of-frame");
        co_await WaitSeconds{0.05f};
        Note("seconds");
        co_await WaitRealSeconds{0.05f};
        Note("real");
    }
    // The name is taken by value so that the coroutine frame owns a copy; a reference to the
    // caller's temporary would dangle after the first suspension.
    Routine C_Forever(std::string name) {
        for (;;) {
            Note(name);
            co_await NextFrame();
        }
    }
    Routine C_Short(std::string name) {
        Note(name + " begin");
        co_await NextFrame();
        Note(name + " end");
    }
    Routine C_AwaitHandle(RoutineHandle other) {
        co_await other;
        Note("after other");
    }
    // The inner routine begins within the outer one's step, and the outer goes on in the same
    // frame in which the inner ends.
    Routine C_Nested() {
        co_await C_Short("inner");
        Note("after inner");
    }
    // Takes a pointer because StartRoutine returns the handle after the first step; a copy made at
    // the call would stay empty.
    Routine C_StopsItself(RoutineHandle* self) {
        co_await NextFrame();
        Note("step");
        StopRoutine(*self);
        Note("still in its step");
        co_await NextFrame();
        Note("never");
    }
    // Waits first so that the fault is thrown while the scheduler resumes it and not inside
    // StartRoutine.
    Routine C_Throws() {
        co_await NextFrame();
        ThrowFault("broken routine");
    }
};

// Counts its frames' locals: a frame is freed when its locals go.
struct Local {
    int* alive;
    explicit Local(int* alive) : alive(alive) { ++*alive; }
    ~Local() { --*alive; }
};
// Loops without end, so the local goes only when the coroutine frame is destroyed from outside.
Routine C_HoldsLocal(int* alive) {
    Local local(alive);
    for (;;) co_await NextFrame();
}

struct Counter : WaitCondition {
    int asked = 0;
    int until = 3;
    // With until at 3 the answers are true, true, false, so the third question ends the wait. With
    // until at 0 the first one does.
    bool keepWaiting() override { return ++asked < until; }
};
Routine C_WaitsFor(Counter* counter, std::vector<std::string>* journal) {
    co_await *counter;
    journal->push_back("resumed@" + std::to_string(Time::frameCount()));
}
Routine C_WaitsForTemporary(std::vector<std::string>* journal) {
    // The temporary lives in the coroutine frame until the whole co_await expression is done, so
    // it outlasts the suspension.
    co_await Counter{};
    journal->push_back("temporary@" + std::to_string(Time::frameCount()));
}
Routine C_WaitsForShared(std::shared_ptr<Counter> counter, std::vector<std::string>* journal) {
    co_await std::move(counter);
    journal->push_back("shared@" + std::to_string(Time::frameCount()));
}

class RoutineTest : public EngineFixture {
protected:
    Runner& MakeRunner(const char* name = "runner") {
        auto& object = SceneObject::Create(name);
        auto& runner = object.AddComponent<Runner>();
        runner.journal = &journal;
        return runner;
    }
};

TEST_F(RoutineTest, EachWaitResumesAtItsPointOfTheFrame) {
    Runner& runner = MakeRunner();
    Step();  // frame 1
    runner.StartRoutine(runner.C_Waits());
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1"}));  // the first step runs inside the start
    // Fixed steps come before the update point, so a wait for one begun at the update of frame 2
    // lands in frame 3. The timed waits are due at 0.06 + 0.05 = 0.11 s, passed by frame 6 at
    // 0.12, and at 0.12 + 0.05 = 0.17 s, passed by frame 9 at 0.18.
    Step(8);
    // Frame 2 at its update point; the fixed step of frame 3; the end of that frame; 0.05 s of scaled time
    // from frame 3 (0.06) is frame 6; 0.05 s of real time from there is frame 9.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"begin@1", "frame@2", "fixed@3f", "end-of-frame@3", "seconds@6", "real@9"}));
    EXPECT_EQ(RoutineScheduler::Instance().runningCount(), 0u);
}

TEST_F(RoutineTest, AWaitConditionIsAskedOnceAFrameFromTheNextOn) {
    Counter counter;
    Runner& other = MakeRunner("other");
    other.StartRoutine(C_WaitsFor(&counter, &journal));
    other.StartRoutine(C_WaitsForTemporary(&journal));
    auto shared = std::make_shared<Counter>();
    other.StartRoutine(C_WaitsForShared(shared, &journal));
    const std::weak_ptr<Counter> watched = shared;
    shared.reset();  // the waiting routine holds it
    EXPECT_EQ(counter.asked, 0);
    Step(2);
    EXPECT_EQ(counter.asked, 2);
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed@3", "temporary@3", "shared@3"}));
    EXPECT_TRUE(watched.expired());
}

TEST_F(RoutineTest, ARoutineAwaitingAnotherResumesWhenThatOneEnds) {
    Runner& runner = MakeRunner();
    const RoutineHandle inner = runner.StartRoutine(runner.C_Short("other"));
    runner.StartRoutine(runner.C_AwaitHandle(inner));
    runner.StartRoutine(runner.C_Nested());
    Step();
    // The waiter resumes straight after the routine it awaits, ahead of one started later that is
    // due in the same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"other begin@0", "inner begin@0", "other end@1", "after other@1",
                                                 "inner end@1", "after inner@1"}));
    // Awaiting one that has already ended goes on at the next frame.
    journal.clear();
    runner.StartRoutine(runner.C_AwaitHandle(inner));
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"after other@2"}));
}

// Stopping the outer routine takes the suspended inner one with it, so "inner end" is not logged.
// A waiter treats a stopped routine like a finished one and wakes in the next frame.
TEST_F(RoutineTest, StoppingANestingRoutineStopsItsNestedOneAndWakesItsWaiters) {
    Runner& runner = MakeRunner();
    const RoutineHandle outer = runner.StartRoutine(runner.C_Nested());
    runner.StartRoutine(runner.C_AwaitHandle(outer));
    runner.StopRoutine(outer);
    EXPECT_FALSE(outer.isRunning());
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner begin@0", "after other@1"}));
}

TEST_F(RoutineTest, StopsByHandleNameOrAllAndOnlyTheirOwn) {
    Runner& runner = MakeRunner();
    Runner& other = MakeRunner("other");
    const RoutineHandle a = runner.StartRoutine(runner.C_Forever("a"));
    runner.StartRoutine("named", runner.C_Forever("b"));
    runner.StartRoutine("named", runner.C_Forever("c"));
    const RoutineHandle d = other.StartRoutine("named", other.C_Forever("d"));
    runner.StopRoutine(d);  // not its own
    // One name can cover several routines of a behaviour and stops them together. The same name on
    // another behaviour is separate, and a handle to another behaviour's routine is ignored.
    runner.StopRoutines("named");
    EXPECT_TRUE(d.isRunning());
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "d@1"}));
    runner.StopAllRoutines();
    EXPECT_FALSE(a.isRunning());
    other.StopRoutine(d);
    journal.clear();
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, AStopFromInsideEndsItAtItsNextWait) {
    Runner& runner = MakeRunner();
    RoutineHandle handle;  // unknown during the first step, which runs inside the start
    runner.StartRoutine(runner.C_Forever("first"));
    handle = runner.StartRoutine(runner.C_StopsItself(&handle));
    journal.clear();
    Step(2);
    // Its second step finds the handle and stops itself: the rest of that step runs, the next never.
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1", "step@1", "still in its step@1", "first@2"}));
}

TEST_F(RoutineTest, StoppedFramesAreFreedAtTheEndOfTheFrame) {
    Runner& runner = MakeRunner();
    int alive = 0;
    const RoutineHandle handle = runner.StartRoutine(C_HoldsLocal(&alive));
    EXPECT_EQ(alive, 1);
    // C++ forbids destroying a coroutine that is not suspended, and a routine may stop itself in
    // mid-step, so a stop leaves a mark and the coroutine frame goes when the engine's frame ends.
    runner.StopRoutine(handle);
    EXPECT_EQ(alive, 1);  // marked only
    Step();
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
    Runner& runner = MakeRunner();
    auto& child = SceneObject::Create("child", &runner.transform());
    auto& nested = child.AddComponent<Runner>();
    nested.journal = &journal;
    const RoutineHandle a = runner.StartRoutine(runner.C_Forever("a"));
    const RoutineHandle b = nested.StartRoutine(nested.C_Forever("b"));
    runner.SetEnabled(false);
    EXPECT_TRUE(a.isRunning());
    // Deactivating the object ends the routines at once, those on its child included, and
    // activating it again does not bring them back.
    runner.sceneObject().SetActive(false);
    EXPECT_FALSE(a.isRunning());
    EXPECT_FALSE(b.isRunning());
    runner.sceneObject().SetActive(true);
    EXPECT_FALSE(a.isRunning());

    // Starting on an inactive object is refused, and the routine's frame goes at once.
    child.SetActive(false);
    int alive = 0;
    EXPECT_FALSE(nested.StartRoutine(C_HoldsLocal(&alive)).isRunning());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(errors.size(), 1u);

    const RoutineHandle c = runner.StartRoutine(runner.C_Forever("c"));
    ObjectStore::Instance().Destroy(runner);
    Step();
    EXPECT_FALSE(c.isRunning());
}

TEST_F(RoutineTest, AFaultInARoutineIsLoggedAndEndsItsRoutineOnly) {
    Runner& runner = MakeRunner();
    const RoutineHandle broken = runner.StartRoutine(runner.C_Throws());
    runner.StartRoutine(runner.C_AwaitHandle(broken));
    runner.StartRoutine(runner.C_Forever("a"));
    journal.clear();
    Step();
    EXPECT_FALSE(broken.isRunning());
    EXPECT_EQ(errors.size(), 1u);
    // The faulting routine counts as ended, so its waiter wakes in the same frame, and routine a
    // behind it still gets its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"after other@1", "a@1"}));
}

}  // namespace
}  // namespace mv8k::engine

// The steady frames of routines allocate nothing.
namespace {}  // namespace

namespace mv8k::engine {
namespace {

// Goes through five kinds of wait without ever ending, so a long run uses the same wait lists
// again and again.
Routine C_Steady(Counter* never) {
    for (;;) {
        co_await NextFrame();
        co_await WaitSeconds{0.01f};
        co_await EndOfFrame();
        co_await NextFixedStep();
        co_await *never;
    }
}

TEST_F(RoutineTest, SteadyFramesAllocateNothing) {
    Runner& runner = MakeRunner();
    Counter ready;
    ready.until = 0;  // never keeps waiting
    for (int i = 0; i < 5; ++i) runner.StartRoutine(C_Steady(&ready));
    const RoutineHandle forever = runner.StartRoutine(runner.C_AwaitHandle(runner.StartRoutine(C_Steady(&ready))));
    // Nothing here should reach Note: the awaited C_Steady does not end, so the one routine that
    // would write stays suspended. A wrong wake-up would go through this null pointer.
    runner.journal = nullptr;
    Step(20);  // vectors reach their size
    const test::AllocationCount allocations;
    Step(50);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_TRUE(forever.isRunning());
}

}  // namespace
}  // namespace mv8k::engine
