#pragma once

#include <functional>

#include "foundation/jobs/async_job.h"

namespace mv8k::foundation::jobs_test {

// A job that completes when told to, or inside its start when asked.
struct ManualJob : AsyncJob<int> {
    int starts = 0;
    int disposes = 0;
    bool completeInStart = false;
    bool refuseStart = false;
    float running = 0.25f;  // progress while running
    std::function<void()> onDispose;

    void Finish(int value) { OnCompleted(value); }
    bool SetParam(int& field, int value, bool throwIfStarted) { return SetJobValue(field, value, throwIfStarted); }

protected:
    bool StartJob() override {
        ++starts;
        if (refuseStart) return false;
        if (completeInStart) Finish(7);
        return true;
    }
    float GetJobProgress() const override { return running; }
    void OnDispose() override {
        ++disposes;
        completeInStart = false;
        if (auto call = std::move(onDispose)) call();
    }
};

}  // namespace mv8k::foundation::jobs_test
