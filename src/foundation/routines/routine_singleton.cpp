/*
 * Runs one routine at a time by wrapping it in a second routine, C_Start, that waits for it and
 * then reports its end. Start keeps the wrapper's handle while C_Start stores the inner one, so
 * Stop can end both. `_inProcess` is the shared state: it blocks a second Start and holds up
 * whoever awaits the singleton. A natural end clears the state, calls the callback and raises
 * stateChanged, in that order.
 */
#include "foundation/routines/routine_singleton.h"

#include "engine/scene/scene_behaviour.h"

namespace mv8k::foundation {

RoutineSingleton::~RoutineSingleton() {
    Stop(false);
}

void RoutineSingleton::Start(engine::SceneBehaviour& context, engine::Routine routine, std::function<void()> callback) {
    if (_inProcess) return;
    _context = &context;
    _inProcess = true;
    // Its first step runs now: it starts `routine`, whose first step runs now too.
    auto wrapper = context.StartRoutine(C_Start(_self, &context, std::move(routine), std::move(callback)));
    _internalRoutine = wrapper;
    // If the routine already ended inside the call above, C_Start has cleared the flag and raised
    // stateChanged, so it isn't raised again here.
    if (_inProcess) OnStateChanged();
}

void RoutineSingleton::Restart(engine::SceneBehaviour& context, engine::Routine routine) {
    Stop(false);
    Start(context, std::move(routine));
}

void RoutineSingleton::Stop(bool sendChange) {
    if (!_inProcess) {
        Clear();
        return;
    }
    // Both stops go through `_context`, which Clear resets, so Clear has to come after them.
    SafeStopRoutine(_routine);
    SafeStopRoutine(_internalRoutine);
    Clear();
    if (sendChange) OnStateChanged();
}

void RoutineSingleton::SafeStopRoutine(const engine::RoutineHandle& routine) {
    if (auto* context = _context.TryGet(); context && routine.isRunning()) context->StopRoutine(routine);
}

void RoutineSingleton::Clear() {
    _inProcess = false;
    _context.Reset();
    _internalRoutine.Reset();
    _routine.Reset();
}

void RoutineSingleton::OnStateChanged() {
    stateChanged.Invoke();
}

engine::Routine RoutineSingleton::C_Start(std::weak_ptr<RoutineSingleton*> self,
                                          engine::Handle<engine::SceneBehaviour> context, engine::Routine routine,
                                          std::function<void()> callback) {
    const engine::RoutineHandle running = context->StartRoutine(std::move(routine));
    if (auto alive = self.lock()) (**alive)._routine = running;
    co_await running;
    // `self` expires with the singleton, which may be destroyed while the routine is awaited; the
    // callback is then dropped too.
    if (self.expired()) co_return;
    (**self.lock()).Clear();
    // The state is already cleared, so the callback can Start the next routine without being
    // ignored.
    if (callback) callback();
    // The callback may have let the singleton go.
    if (auto alive = self.lock()) (**alive).OnStateChanged();
}

}  // namespace mv8k::foundation
