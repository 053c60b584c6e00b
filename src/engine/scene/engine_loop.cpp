/*
 * Runs one frame by calling the engine's process-wide systems in a fixed order, and tears those
 * systems down for a new boot. Step opens the frame's time before anything reads it, then leaves
 * destroys, scene loads and the freeing of memory to the end, after the hooks and routines have
 * run. The events, animation, sound and physics calls are guarded, so a fault in one is logged and
 * the frame goes on.
 */
#include "engine/scene/engine_loop.h"

#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/time.h"
#include "engine/scene/timer_queue.h"

namespace mv8k::engine {

namespace {

template <class F>
void Guarded(const char* where, F&& call) {
    // Only exceptions derived from std::exception stop here; anything else leaves Step.
    try {
        call();
    } catch (const std::exception& fault) {
        Log::Fault(where, fault);
    }
}

// Lowers the flag on scope exit too when an exception leaves Step, so the next frame is not
// refused.
struct ResetFlag {
    bool& flag;
    explicit ResetFlag(bool& flag) : flag(flag) { flag = true; }
    ~ResetFlag() { flag = false; }
};
}  // namespace

void EngineLoop::Step() {
    Check(!_stepping, "The engine cannot step inside its own frame");
    const ResetFlag stepping(_stepping);
    Time::BeginFrame(Time::realtimeSinceStartup());
    Guarded("frameStarted", [&] { frameStarted.Invoke(); });
    TimerQueue::Instance().RunDue(Time::realtimeSinceStartup());
    FixedSteps();
    SceneGraph& graph = SceneGraph::Instance();
    RoutineScheduler& routines = RoutineScheduler::Instance();
    graph.Update();
    routines.RunUpdate();
    Guarded("animation", [] { AnimationSystem::Instance().Update(Time::deltaTime()); });
    graph.LateUpdate();
    Guarded("sound", [] { AudioSystem::Instance().Update(Time::unscaledDeltaTime()); });
    Guarded("rendering", [&] { rendering.Invoke(); });
    graph.EndOfFrame();
    routines.RunEndOfFrame();
    ObjectStore::Instance().ProcessDestroys(Time::time());
    SceneManager::Instance().ApplyPendingLoads();
    routines.Sweep();
    ObjectStore::Instance().Collect();
}

void EngineLoop::FixedSteps() {
    for (int steps = 0; Time::FixedStepDue(); ++steps) {
        // Steps 0 to 16 run; if a step is still due when the count reaches 17, the backlog is
        // dropped.
        if (steps == maximumFixedStepsPerFrame) {
            Time::SkipFixedSteps();
            return;
        }
        Time::BeginFixedStep();
        SceneGraph::Instance().FixedStep();
        if (_physicsStep) Guarded("physics step", [&] { _physicsStep(Time::fixedDeltaTime); });
        RoutineScheduler::Instance().RunFixedStep();
        Time::EndFixedStep();
    }
}

void EngineLoop::ApplicationPause(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    SceneGraph::Instance().ApplicationPause(paused);
}

void EngineLoop::ApplicationQuit() {
    if (_quitting) return;
    // Set before the hooks run, so a quit asked for from inside one returns at once.
    _quitting = true;
    SceneGraph::Instance().ApplicationQuit();
}

void ResetScene() {
    // Scenes go first because unloading them destroys their objects through the object store.
    SceneManager::Reset();
    RoutineScheduler::Reset();
    ObjectStore::Reset();
    SceneGraph::Reset();
    TimerQueue::Reset();
    EngineLoop::Reset();
    Time::Reset();
    TypeRegistry::Reset();
}

}  // namespace mv8k::engine
