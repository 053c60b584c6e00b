#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace mv8k::engine {
class SceneBehaviour;
}

namespace mv8k::foundation {

// At most one routine at a time for its owner. A routine may `co_await` it: it waits while one runs.
// Destroying the singleton stops its routine without raising stateChanged.
class RoutineSingleton : public engine::WaitCondition {
public:
    RoutineSingleton() = default;
    RoutineSingleton(const RoutineSingleton&) = delete;
    RoutineSingleton& operator=(const RoutineSingleton&) = delete;
    ~RoutineSingleton() override;

    // Raised when a routine starts running, ends by itself, or is stopped.
    engine::Event<> stateChanged;

    // Runs `routine` on `context` unless one runs already (then the call is ignored). `callback` follows
    // when the routine ends by itself, never when it is stopped.
    void Start(engine::SceneBehaviour& context, engine::Routine routine, std::function<void()> callback = {});
    // Stops the running routine and raises stateChanged; when idle only clears.
    void Stop() { Stop(true); }
    // Stops any running routine quietly, then starts `routine`.
    void Restart(engine::SceneBehaviour& context, engine::Routine routine);

    bool inProcess() const { return _inProcess; }
    bool keepWaiting() override { return _inProcess; }

private:
    void Stop(bool sendChange);
    void SafeStopRoutine(const engine::RoutineHandle& routine);
    void Clear();
    void OnStateChanged();
    static engine::Routine C_Start(std::weak_ptr<RoutineSingleton*> self,
                                   engine::Handle<engine::SceneBehaviour> context, engine::Routine routine,
                                   std::function<void()> callback);

    // The wrapper routine holds it weakly, so it never reaches a singleton that is gone.
    std::shared_ptr<RoutineSingleton*> _self = std::make_shared<RoutineSingleton*>(this);

    bool _inProcess = false;
    engine::Handle<engine::SceneBehaviour> _context;
    engine::RoutineHandle _internalRoutine;
    engine::RoutineHandle _routine;
};

}  // namespace mv8k::foundation
