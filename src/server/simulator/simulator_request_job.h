#pragma once

#include <memory>

#include "foundation/jobs/async_job.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::server {

// Puts its request on the panel when started and completes with the picked outcome. An answer that comes
// after the job was disposed reaches nobody.
template <class T>
class SimulatorRequestJob final : public foundation::AsyncJob<T> {
public:
    explicit SimulatorRequestJob(std::shared_ptr<SimulatorRequest<T>> request) : _request(std::move(request)) {}

protected:
    bool StartJob() override {
        SimulatorRequestQueue::AddRequest<T>(_request, this->Guard([this](const T& result) { Finish(result); }));
        return true;
    }

private:
    void Finish(const T& result) {
        if (!this->done()) this->OnCompleted(result);
    }
    std::shared_ptr<SimulatorRequest<T>> _request;
};

namespace SimulatorRequestQueueJobs {
// A new, unpooled, unstarted job over the request.
template <class T>
std::shared_ptr<foundation::IAsyncJob<T>> CreateJob(std::shared_ptr<SimulatorRequest<T>> request) {
    return std::make_shared<SimulatorRequestJob<T>>(std::move(request));
}
}  // namespace SimulatorRequestQueueJobs

}  // namespace mv8k::server
