/*
 * Turns each co_await of a routine into a stored Wait and resumes the routine at the point of the
 * frame where that wait is over. The await_transform overloads describe the wait and Suspend
 * records it; Pass then walks the routine list with a test for what is due, and Resume runs a
 * routine up to its next wait. End marks a routine as over and carries that to its nested routines
 * and to those awaiting it. Frames are destroyed only in Sweep, so code on the stack can stop any
 * routine, itself included.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::engine {

using detail::RoutineState;
using detail::Wait;
using detail::WaitKind;

namespace {
std::unique_ptr<RoutineScheduler>& SchedulerSlot() {
    static std::unique_ptr<RoutineScheduler> scheduler;
    return scheduler;
}
}  // namespace

// ---- the coroutine side

namespace detail {

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// The rethrow sorts the current exception by type for the log. Afterwards the coroutine reaches
// its final suspend point, so Resume ends it as a normal finish and routines awaiting it go on.
void RoutinePromise::unhandled_exception() noexcept {
    const SceneBehaviour* owner = state ? state->owner : nullptr;
    const std::string where = state && !state->name.empty() ? "routine " + state->name : "routine";
    try {
        throw;
    } catch (const std::exception& fault) {
        Log::Fault(where, fault, owner);
    } catch (...) {
        Log::Error(LogContext{owner}, "{0}: an unknown exception", where);
    }
}

WaitAwaiter RoutinePromise::await_transform(WaitSeconds wait) {
    Wait next{WaitKind::ScaledSeconds};
    // At scaled time 10, a wait of 2.5 seconds gives 12.5. Due also asks for a later frame, so a
    // zero or negative wait still lasts until the next one.
    next.until = static_cast<double>(Time::time()) + wait.seconds;
    return {*this, next};
}

WaitAwaiter RoutinePromise::await_transform(WaitRealSeconds wait) {
    Wait next{WaitKind::RealSeconds};
    next.until = Time::realtimeSinceStartup() + wait.seconds;
    return {*this, next};
}

WaitAwaiter RoutinePromise::await_transform(const RoutineHandle& routine) {
    Wait next{WaitKind::Routine};
    next.target = routine._state;
    // One that has already ended lets the awaiting routine go on at the next frame.
    if (!routine.isRunning()) next.kind = WaitKind::Frame;
    return {*this, next};
}

NestedAwaiter RoutinePromise::await_transform(Routine&& nested) {
    return NestedAwaiter(*this, nested.Release());
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (promise.state) RoutineScheduler::Instance().Suspend(*promise.state, wait);
}

// The handle is still set only when await_suspend did not pass it to Start; the frame then has no
// other owner and is freed here.
NestedAwaiter::~NestedAwaiter() {
    if (nested) nested.destroy();
}

void NestedAwaiter::await_suspend(std::coroutine_handle<>) {
    RoutineState* state = promise.state.get();
    if (!state || state->ended || !state->owner) return;
    RoutineScheduler& scheduler = RoutineScheduler::Instance();
    // A plain frame wait is recorded first, because Start runs the nested routine's first step at
    // once. If that step finishes it, or Start refuses it, the awaiting routine goes on at the
    // next frame. Only a nested routine that is still running turns this into a wait for its end.
    Wait wait{WaitKind::Frame};
    scheduler.Suspend(*state, wait);
    const RoutineHandle handle =
        scheduler.Start(*state->owner, {}, Routine(std::exchange(nested, {})), std::weak_ptr(promise.state));
    if (handle.isRunning()) {
        wait.kind = WaitKind::Routine;
        wait.target = handle._state;
        scheduler.Suspend(*state, wait);
    }
}

}  // namespace detail

bool RoutineHandle::isRunning() const {
    const auto state = _state.lock();
    return state && !state->ended;
}

// ---- the scheduler

RoutineScheduler& RoutineScheduler::Instance() {
    auto& slot = SchedulerSlot();
    if (!slot) slot = std::make_unique<RoutineScheduler>();
    return *slot;
}

// Call it only when no routine step is on the stack: Sweep frees nothing until _depth is back to
// 0.
void RoutineScheduler::Reset() {
    auto& slot = SchedulerSlot();
    if (!slot) return;
    // Locals of a routine may stop or start others while their frames go.
    while (!slot->_routines.empty()) {
        for (auto& state : slot->_routines) {
            state->ended = true;
            state->running = false;
        }
        slot->Sweep();
    }
    slot.reset();
}

RoutineHandle RoutineScheduler::Start(SceneBehaviour& owner, std::string name, Routine routine,
                                      std::weak_ptr<RoutineState> parent) {
    if (!routine._frame) return {};
    const SceneObject& object = owner.sceneObject();
    if (!object.activeInHierarchy() || owner.isDestroying()) {
        Log::Error(LogContext{&owner}, "Routine '{0}' couldn't be started because the object '{1}' is inactive", name,
                   object.name());
        // The refused routine is still owned by the parameter, whose destructor frees its frame.
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->frame = routine.Release();
    // The promise shares the state so that an awaiter can find it; Sweep drops this reference when
    // it frees the frame.
    state->frame.promise().state = state;
    state->owner = &owner;
    state->name = std::move(name);
    state->parent = std::move(parent);
    // Listed before the first step, so that this step can already stop the routine by name or with
    // all others. The returned handle may therefore read as not running.
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& routine, const SceneBehaviour* owner) {
    const auto state = routine._state.lock();
    if (!state || state->ended || (owner && state->owner != owner)) return;
    // Set before End, which reads it to choose how awaiting routines go on. A routine that stops
    // itself runs on to its next co_await and is not resumed after that.
    state->stopped = true;
    End(*state);
}

// Stops each routine of this behaviour that carries the name, not just the first one found.
void RoutineScheduler::StopNamed(const SceneBehaviour& owner, std::string_view name) {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineState& state = *_routines[i];
        if (state.owner == &owner && !state.ended && state.name == name) {
            state.stopped = true;
            End(state);
        }
    }
}

void RoutineScheduler::StopAll(const SceneBehaviour& owner) {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineState& state = *_routines[i];
        if (state.owner == &owner && !state.ended) {
            state.stopped = true;
            End(state);
        }
    }
}

void RoutineScheduler::Suspend(RoutineState& state, Wait wait) {
    switch (wait.kind) {
        case WaitKind::FixedStep: wait.after = Time::fixedStepCount(); break;
        // A wait begun in frame 8 before the end-of-frame pass stores 7, so that pass resumes it,
        // as 8 > 7. Begun during the pass it stores 8 and is left for a later frame, which keeps a
        // loop over EndOfFrame to one turn a frame.
        case WaitKind::EndOfFrame:
            wait.after = _endOfFramePass == Time::frameCount() ? Time::frameCount() : Time::frameCount() - 1;
            break;
        // Storing the current frame keeps a routine from resuming twice in one update pass.
        default: wait.after = Time::frameCount(); break;
    }
    state.wait = std::move(wait);
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.ended || state.running) return;
    {
        // A shared wait condition may go here, and its destructor may stop this routine.
        const Wait done = std::exchange(state.wait, {});
    }
    // Asked again because the wait's destructor above may have ended the routine.
    if (state.ended) return;
    state.running = true;
    // While the depth is above 0, Sweep leaves the frames alone, so the one being executed can't
    // be destroyed under itself.
    ++_depth;
    state.frame.resume();
    --_depth;
    state.running = false;
    // A routine stopped during its own step has already been through End, which must not run
    // twice.
    if (state.frame.done() && !state.ended) End(state);
}

// A routine ended by itself or by a stop. Nested routines go with it; routines that await it go on: at once
// when it finished, at the next update point when it was stopped (the stopper is still running).
void RoutineScheduler::End(RoutineState& state) {
    // Marked before the walk, so the recursive calls below skip this routine.
    state.ended = true;
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineState& other = *_routines[i];
        if (other.ended) continue;
        if (other.parent.lock().get() == &state) {
            other.stopped = true;
            End(other);
        } else if (other.wait.kind == WaitKind::Routine && other.wait.target.lock().get() == &state) {
            // The wait is cut from its target before the awaiting routine moves on. If B finishes
            // while A awaits it, A resumes inside this call; if B was stopped, A becomes Ready and
            // waits for an update pass, which may still come in the same frame.
            other.wait.target.reset();
            if (state.stopped)
                other.wait.kind = WaitKind::Ready;
            else
                Resume(other);
        }
    }
}

bool RoutineScheduler::Due(RoutineState& state) {
    const Wait& wait = state.wait;
    const int64_t frame = Time::frameCount();
    switch (wait.kind) {
        case WaitKind::Ready: return true;
        case WaitKind::Frame: return frame > wait.after;
        case WaitKind::ScaledSeconds: return frame > wait.after && Time::time() >= wait.until;
        case WaitKind::RealSeconds: return frame > wait.after && Time::realtimeSinceStartup() >= wait.until;
        case WaitKind::Condition: {
            // The condition is not asked in the frame where the wait began.
            if (frame <= wait.after) return false;
            try {
                return !wait.condition->keepWaiting();
            } catch (const std::exception& fault) {
                Log::Fault("keepWaiting", fault, state.owner);
                // A condition that throws counts as over, so its fault is logged once and the
                // routine goes on.
                return true;
            }
        }
        // Fixed-step and end-of-frame waits have passes of their own, and a wait for another
        // routine is released by End.
        default: return false;
    }
}

template <class F>
void RoutineScheduler::Pass(F&& due) {
    // By index: steps may start routines (appended) and stop any; nothing is removed before Sweep.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // The reference stays valid when a step makes the list grow, since the states live on the
        // heap behind shared pointers.
        RoutineState& state = *_routines[i];
        if (!state.ended && !state.running && due(state)) Resume(state);
    }
}

void RoutineScheduler::RunFixedStep() {
    const int64_t step = Time::fixedStepCount();
    Pass([step](RoutineState& state) { return state.wait.kind == WaitKind::FixedStep && step > state.wait.after; });
}

void RoutineScheduler::RunUpdate() {
    Pass([this](RoutineState& state) { return Due(state); });
}

void RoutineScheduler::RunEndOfFrame() {
    const int64_t frame = Time::frameCount();
    _endOfFramePass = frame;
    Pass([frame](RoutineState& state) { return state.wait.kind == WaitKind::EndOfFrame && frame > state.wait.after; });
}

void RoutineScheduler::Sweep() {
    if (_depth > 0) return;
    // Destroying a frame runs its locals' destructors, which may stop or start routines: take the ended ones
    // out first, and repeat until none is left.
    for (;;) {
        // Compacts the list in place and keeps its order: with A, ended B and C, B moves to
        // _ended, C moves from slot 2 to slot 1, and the tail from slot 2 is erased.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _routines.size(); ++i) {
            if (_routines[i]->ended && !_routines[i]->running)
                _ended.push_back(std::move(_routines[i]));
            else if (kept++ != i)
                _routines[kept - 1] = std::move(_routines[i]);
        }
        _routines.erase(_routines.begin() + static_cast<std::ptrdiff_t>(kept), _routines.end());
        if (_ended.empty()) return;
        for (auto& state : _ended) {
            // _ended still holds the state while the frame goes, so a local's destructor that asks
            // a handle to this routine finds it ended.
            auto frame = std::exchange(state->frame, {});
            if (frame) {
                frame.promise().state.reset();
                frame.destroy();
            }
        }
        _ended.clear();
    }
}

// Waiting routines count as well; ended ones that Sweep has yet to free do not.
std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& state) { return !state->ended; }));
}

}  // namespace mv8k::engine
