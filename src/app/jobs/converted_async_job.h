#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/fault.h"
#include "foundation/jobs/async_job.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::app {

namespace detail {
// Runs an inner job and completes with a value converted from it. It owns the inner job: disposing it
// disposes the inner one. Take it from the job pool, set the job and the conversion, then start it.
template <class TResult, class TJob, class TConvert>
class ConvertingJob : public foundation::AsyncJob<TResult> {
public:
    const std::shared_ptr<TJob>& job() const { return _job; }
    void SetJob(std::shared_ptr<TJob> job) { this->SetJobValue(_job, std::move(job)); }
    void SetConvert(TConvert convert) { this->SetJobValue(_convert, std::move(convert)); }

protected:
    bool StartJob() override {
        engine::Check(_job != nullptr && static_cast<bool>(_convert), "A converted job needs a job and a conversion");
        return foundation::AsyncJobUtils::Start(_job, this->Guard([this] { this->OnCompleted(Convert()); }));
    }
    float GetJobProgress() const override { return _job ? _job->progress() : 0.0f; }
    void OnDispose() override {
        if (auto inner = std::exchange(_job, nullptr)) inner->Dispose();
        _convert = nullptr;
    }

    virtual TResult Convert() const = 0;

    std::shared_ptr<TJob> _job;
    TConvert _convert;
};
}  // namespace detail

// Completes with `convert` applied to the inner job's result; with TOriginal void, to the inner job itself.
template <class TResult, class TOriginal = void>
class ConvertedAsyncJob : public detail::ConvertingJob<TResult, foundation::IAsyncJob<TOriginal>,
                                                       std::function<TResult(const TOriginal&)>> {
protected:
    TResult Convert() const override { return this->_convert(this->_job->result()); }
};

template <class TResult>
class ConvertedAsyncJob<TResult, void>
    : public detail::ConvertingJob<TResult, foundation::IAsyncJob<>,
                                   std::function<TResult(const std::shared_ptr<foundation::IAsyncJob<>>&)>> {
protected:
    TResult Convert() const override { return this->_convert(this->_job); }
};

}  // namespace mv8k::app
