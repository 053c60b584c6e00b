#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::server {
class ModernRequestBuilder;
}

namespace mv8k::meta::RequestJobs {

// Starts the job; once it completed, `done` (when set) sees the result and the job is disposed. The handler
// holds the job until then (nothing else may), and the dispose drops the handler and that hold with it.
inline void StartAndDispose(const std::shared_ptr<foundation::IAsyncJob<bool>>& job, std::function<void(bool)> done) {
    foundation::AsyncJobUtils::Start(job, [job, done = std::move(done)] {
        if (done) done(job->result());
        job->Dispose();
    });
}

// A request of `command` on `item` (a feature's name or a record's id) named `requestName`, with the default input.
std::shared_ptr<server::ModernRequestBuilder> CreateRequest(std::string item, std::string command,
                                                            std::string requestName);
// The same request sent as it is; its job tells whether the server did it.
std::shared_ptr<foundation::IAsyncJob<bool>> Command(std::string item, std::string command, std::string requestName);

}  // namespace mv8k::meta::RequestJobs
