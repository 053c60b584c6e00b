#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"
#include "foundation/change/changeable.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::app {

class IAppInitProvider;

enum class StartupState : int32_t { None = 0, Initializing = 1, Initialized = 2 };

// Runs the start-up steps strictly one after another as a routine on a context behaviour: each step's
// provider makes a job, which is started, polled once a frame until done, disposed; the next step follows in
// the same frame. Progress is the weighted share of finished steps plus the running job's share of its step.
// `changed` fires when the state becomes Initializing, at every poll, after each step and at the end.
class AppStartupProcess : public foundation::IChangeable, public std::enable_shared_from_this<AppStartupProcess> {
public:
    struct InitializationStep {
        std::string name;
        float weight = 1;
        std::shared_ptr<IAppInitProvider> initProvider;
    };

    // Refused with an error log when it was started before. The first step's job starts inside this call.
    bool StartInitialization(engine::SceneBehaviour& context, std::vector<InitializationStep> steps);
    // Stops the routine and cancels a cancelable running job; the state stays Initializing.
    void Stop();

    StartupState state() const { return _state; }
    float initializationProgress() const { return _initializationProgress; }

    bool logs = false;

private:
    static engine::Routine C_Initialize(std::shared_ptr<AppStartupProcess> process,
                                        std::vector<InitializationStep> steps);
    // The step's job, started; null when the step has nothing to wait for (logged when it failed).
    std::shared_ptr<foundation::IAsyncJob<>> StartStep(const InitializationStep& step);
    float Progress(float finishedWeight, float totalWeight) const;

    StartupState _state = StartupState::None;
    float _initializationProgress = 0;
    engine::Handle<engine::SceneBehaviour> _context;
    std::shared_ptr<foundation::IAsyncJob<>> _currentJob;
    engine::RoutineHandle _initRoutine;
};

}  // namespace mv8k::app
