#include "foundation/jobs/queue_async_job.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/scene/time.h"
#include "engine/scene/timer_queue.h"
#include "foundation/collections/linq_replacement.h"

namespace mv8k::foundation {
namespace {

// The class name without its namespace and template arguments: "mv8k::foundation::CallbackJob<int>"
// gives "CallbackJob".
std::string SimpleClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (const auto bracket = name.find('<'); bracket != std::string::npos) name.erase(bracket);
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

// Lets about a millisecond of real time pass; the continuation runs on the main thread at a frame start.
void SkipFrame(std::function<void()> continuation) {
    engine::TimerQueue::Instance().Delay(0.001, std::move(continuation));
}

}  // namespace

void QueueAsyncJob::AddJob(std::shared_ptr<IAsyncJob<>> job, float weight, std::string name) {
    engine::Check(job != nullptr, "A queue step needs a job");
    if (name.empty()) name = SimpleClassName(typeid(*job));
    _steps.push_back({weight, std::move(job), std::move(name)});
}

bool QueueAsyncJob::StartJob() {
    _totalWeight = LinqReplacement::Sum(_steps, [](const JobStep& step) { return step.weight; });
    _currentIndex = 0;
    _currentJob.reset();
    if (_steps.empty()) {
        OnCompleted();
        return true;
    }
    ResetFrameStatistics();
    StartCurrentStep();
    return true;
}

void QueueAsyncJob::ResetFrameStatistics() {
    _startFrame = engine::Time::frameCount();
    _frameStartedAt = engine::Time::realtimeSinceStartup();
}

void QueueAsyncJob::StartCurrentStep() {
    _currentJob = _steps[_currentIndex].job;
    // Guarded: a step of a disposed queue may still complete later.
    _currentJob->SubscribeCompleted(Guard([this] { OnStepFinish(); }));
    _currentJob->Start();
}

void QueueAsyncJob::OnStepFinish() {
    ++_currentIndex;
    _currentJob.reset();
    if (_currentIndex >= _steps.size()) {
        OnCompleted();
        return;
    }
    if (NeedSkipFrame()) {
        SkipFrame(Guard([this] {
            ResetFrameStatistics();
            StartCurrentStep();
        }));
        return;
    }
    StartCurrentStep();
}

bool QueueAsyncJob::NeedSkipFrame() const {
    if (minFPS <= 0) return false;
    const double elapsed = engine::Time::realtimeSinceStartup() - _frameStartedAt;
    if (elapsed <= 0) return false;
    const auto frames = static_cast<float>(static_cast<int32_t>(engine::Time::frameCount() - _startFrame + 1));
    return frames / static_cast<float>(elapsed) <= minFPS;
}

float QueueAsyncJob::GetJobProgress() const {
    // A queue of zero total weight reports no progress until it is done.
    if (_totalWeight == 0) return 0;
    float progress = 0;
    for (std::size_t i = 0; i < _currentIndex && i < _steps.size(); ++i) progress += _steps[i].weight / _totalWeight;
    if (_currentJob && _currentIndex < _steps.size())
        progress += _steps[_currentIndex].weight * _currentJob->progress() / _totalWeight;
    return progress;
}

void QueueAsyncJob::OnDispose() {
    // Moved out first: a step's dispose may reach back into this queue.
    auto steps = std::move(_steps);
    _steps.clear();
    _totalWeight = 0;
    _currentJob.reset();
    _startFrame = 0;
    _frameStartedAt = 0;
    for (auto& step : steps) step.job->Dispose();
}

}  // namespace mv8k::foundation
