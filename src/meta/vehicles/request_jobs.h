#pragma once

#include <functional>
#include <memory>

#include "foundation/jobs/async_job.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::meta::RequestJobs {

// Starts the job; once it completed, `done` (when set) sees the result and the job is disposed.
inline void StartAndDispose(const std::shared_ptr<foundation::IAsyncJob<bool>>& job, std::function<void(bool)> done) {
    foundation::AsyncJobUtils::Start(job,
                                     [done = std::move(done)](const std::shared_ptr<foundation::IAsyncJob<bool>>& j) {
                                         if (done) done(j->result());
                                         j->Dispose();
                                     });
}

}  // namespace mv8k::meta::RequestJobs
