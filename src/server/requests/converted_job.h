#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "foundation/jobs/async_job.h"
#include "server/transport/game_server_response.h"

namespace mv8k::server {

// Turns a request job into a job of any result type. Not pooled; disposing it clears its result and leaves
// the request job, so that a queue still holding it can run it in its turn.
template <class T>
class ConvertedJob : public foundation::AsyncJob<T> {
public:
    using Convert = std::function<T(const GameServerResponse&)>;

    ConvertedJob(std::shared_ptr<foundation::IAsyncJob<GameServerResponse>> job, Convert getResult)
        : _job(std::move(job)), _getResult(std::move(getResult)) {}

    const std::shared_ptr<foundation::IAsyncJob<GameServerResponse>>& job() const { return _job; }

protected:
    // The subscription holds this job weakly and ends with the completion or the dispose, so that a request
    // job, which nobody disposes, never keeps it.
    bool StartJob() override {
        std::weak_ptr<foundation::AsyncJob<>> self = this->weak_from_this();
        _subscription = _job->SubscribeCompleted([this, self] {
            const auto pin = self.lock();
            if (!pin) return;
            _job->UnsubscribeCompleted(std::exchange(_subscription, 0));
            // A reply that the converter cannot read fails the request rather than leaving it open.
            T result{};
            try {
                result = _getResult(_job->result());
            } catch (const std::exception& fault) {
                engine::Log::Fault("ConvertedJob", fault);
            }
            this->OnCompleted(std::move(result));
        });
        _job->Start();
        return true;
    }
    float GetJobProgress() const override { return _job->progress(); }
    void OnDispose() override {
        if (_subscription) _job->UnsubscribeCompleted(std::exchange(_subscription, 0));
    }

private:
    std::shared_ptr<foundation::IAsyncJob<GameServerResponse>> _job;
    Convert _getResult;
    uint64_t _subscription = 0;
};

}  // namespace mv8k::server
