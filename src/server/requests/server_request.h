#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"

namespace mv8k::server {

struct ServerRequestOptions {
    bool isBackgroundRequest = false;
    bool isCustomRequest = false;  // bypasses the queue, such as the login
    float timeoutValue = 0;        // not honoured
    std::string requestName;
};

// What middlewares and error resolvers see of a running request.
class IServerRequest {
public:
    virtual ~IServerRequest() = default;
    virtual int32_t id() const = 0;
    virtual const ServerRequestOptions& requestOptions() const = 0;
    // Runs started so far.
    virtual int32_t attemptCount() const = 0;
    // A new run with the same body.
    virtual void Restart() = 0;
    // Voids every pending step of the current run; the request stays unfinished.
    virtual void Stop() = 0;
    // Voids the current run and completes at once with the result held; a completed request stays as it is.
    virtual void ForceComplete() = 0;
};

// A request that is a job, shared so that a holder keeps it alive; null for a request that is none.
inline std::shared_ptr<IServerRequest> ShareServerRequest(IServerRequest& request) {
    auto* job = dynamic_cast<foundation::AsyncJob<>*>(&request);
    if (!job) return nullptr;
    return std::shared_ptr<IServerRequest>(job->shared_from_this(), &request);
}

}  // namespace mv8k::server
