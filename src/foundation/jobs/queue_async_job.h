#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/jobs/async_job.h"

namespace mv8k::foundation {

// Runs its steps one after another and reports their weighted progress. The step jobs belong to the queue
// from AddJob on: it disposes them with itself. A step that completes inside its start starts the next at
// once, so a queue of synchronous steps completes inside its own Start.
class QueueAsyncJob : public AsyncJob<> {
public:
    struct JobStep {
        float weight = 1;
        std::shared_ptr<IAsyncJob<>> job;
        std::string name;
    };

    // Frame rate (frames/s) at or below which a frame passes between two steps; 0 or less: never.
    float minFPS = 0;

    // Appends a step before the start; an empty name becomes the job's class name.
    void AddJob(std::shared_ptr<IAsyncJob<>> job, float weight = 1, std::string name = {});
    std::span<const JobStep> steps() const { return _steps; }

protected:
    bool StartJob() override;
    float GetJobProgress() const override;
    void OnDispose() override;

private:
    void ResetFrameStatistics();
    void StartCurrentStep();
    void OnStepFinish();
    bool NeedSkipFrame() const;

    std::vector<JobStep> _steps;
    float _totalWeight = 0;
    std::size_t _currentIndex = 0;
    std::shared_ptr<IAsyncJob<>> _currentJob;
    int64_t _startFrame = 0;
    double _frameStartedAt = 0;  // real seconds since start-up
};

}  // namespace mv8k::foundation
