/*
 * Runs the start-up steps one after another in a routine on the given scene behaviour, and
 * publishes state and progress through change notifications. C_Initialize asks StartStep for each
 * step's job, polls it once a frame until done and then disposes it. A step that yields no job is
 * logged and passed over with its weight counted, so one failure does not halt start-up.
 */
#include "app/startup/app_startup_process.h"

#include "app/startup/app_init_provider.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"

namespace mv8k::app {

namespace {
constexpr float minimumTotalWeight = 0.0001f;  // stands in for a negative sum of weights

double Milliseconds(double since) {
    return (engine::Clock::Current().realtimeSinceStartup() - since) * 1000.0;
}

// A failing subscriber must not end the routine, or start-up would wait for ever.
void Notify(foundation::IChangeable& changeable) {
    try {
        changeable.MarkAsChanged();
    } catch (const std::exception& fault) {
        engine::Log::Fault("AppStartupProcess.changed", fault);
    }
}
}  // namespace

bool AppStartupProcess::StartInitialization(engine::SceneBehaviour& context, std::vector<InitializationStep> steps) {
    // Nothing here sets the state back to None, so a process runs at most once, even after Stop.
    if (_state != StartupState::None) {
        engine::Log::Error("Initialization already started");
        return false;
    }
    // The state changes before the notification, so a subscriber that calls StartInitialization in
    // response is refused.
    _state = StartupState::Initializing;
    Notify(*this);
    _context = engine::Handle<engine::SceneBehaviour>(context);
    // The routine holds its own reference to the process and owns the steps, so both outlive the
    // caller; shared_from_this requires that a shared_ptr already owns the process.
    _initRoutine = context.StartRoutine(C_Initialize(shared_from_this(), std::move(steps)));
    return true;
}

void AppStartupProcess::Stop() {
    // The routine is stopped before the job is cancelled; otherwise it could take the cancelled
    // job for a finished one and begin the next step.
    if (auto* context = _context.TryGet()) context->StopRoutine(_initRoutine);
    _context.Reset();
    _initRoutine.Reset();
    if (auto cancelable = std::dynamic_pointer_cast<foundation::ICancelableJob>(std::exchange(_currentJob, nullptr)))
        cancelable->Cancel();
}

float AppStartupProcess::Progress(float finishedWeight, float totalWeight) const {
    // Weights that sum to exactly zero give no share to show.
    return totalWeight == 0 ? 0.0f : finishedWeight / totalWeight;
}

std::shared_ptr<foundation::IAsyncJob<>> AppStartupProcess::StartStep(const InitializationStep& step) {
    if (!step.initProvider) {
        engine::Log::Error("Start-up step \"{0}\" has no provider", step.name);
        return nullptr;
    }
    // Declared outside the try block so that the handler can dispose a job whose Start threw.
    std::shared_ptr<foundation::IAsyncJob<>> job;
    try {
        job = step.initProvider->CreateInitJob();
        // Recorded before Start, so that a Stop made while the job is starting can still reach it.
        _currentJob = job;
        if (!job) {
            engine::Log::Error("Start-up step \"{0}\" made no job", step.name);
            return nullptr;
        }
        // A job that returns false but is already done counts as finished and is handed back like
        // any other.
        if (!job->Start() && !job->done()) {
            engine::Log::Error("Start-up step \"{0}\" did not start its job", step.name);
            job->Dispose();
            return nullptr;
        }
    } catch (const std::exception& fault) {
        engine::Log::Fault("AppStartupProcess.StartStep", fault);
        if (job) job->Dispose();
        return nullptr;
    }
    return job;
}

engine::Routine AppStartupProcess::C_Initialize(std::shared_ptr<AppStartupProcess> process,
                                                std::vector<InitializationStep> steps) {
    const double startedAt = engine::Clock::Current().realtimeSinceStartup();
    process->_initializationProgress = 0;
    float totalWeight = 0;
    for (const auto& step : steps) totalWeight += step.weight;
    if (totalWeight < 0) totalWeight = minimumTotalWeight;
    float finishedWeight = 0;

    for (std::size_t i = 0; i < steps.size(); ++i) {
        const InitializationStep& step = steps[i];
        // The index counts from zero, so the first of three steps is logged as 0/3.
        if (process->logs) engine::Log::Info("Start step \"{2}\" {0}/{1}", i, steps.size(), step.name);
        const double stepStartedAt = engine::Clock::Current().realtimeSinceStartup();
        const auto job = process->StartStep(step);
        while (job && !job->done()) {
            // With weights 1 and 3, the second step at half way gives (1 + 0.5 * 3) / 4 = 0.625.
            process->_initializationProgress =
                process->Progress(finishedWeight + job->progress() * step.weight, totalWeight);
            Notify(*process);
            co_await engine::NextFrame();
        }
        if (job) job->Dispose();
        finishedWeight += step.weight;
        process->_currentJob = nullptr;
        if (process->logs) {
            engine::Log::Info("Finish step \"{0}\" with time {1:0.00ms}; Total progress: {2:0.00%}", step.name,
                              Milliseconds(stepStartedAt), process->Progress(finishedWeight, totalWeight));
        }
        Notify(*process);
    }

    if (process->logs) engine::Log::Info("App initialization done with time {0:0.00ms}", Milliseconds(startedAt));
    process->_state = StartupState::Initialized;
    // Set outright, since the computed share would be 0 for an empty list or for weights that sum
    // to zero.
    process->_initializationProgress = 1;
    process->_context.Reset();
    process->_currentJob = nullptr;
    process->_initRoutine.Reset();
    // Comes last so that subscribers see the final state, full progress and no current job.
    Notify(*process);
}

}  // namespace mv8k::app
