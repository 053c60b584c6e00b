#pragma once

#include <functional>
#include <memory>
#include <utility>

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
    bool StartJob() override {
        auto* job = _job.get();
        _job->SubscribeCompleted(this->Guard([this, job] { this->OnCompleted(_getResult(job->result())); }));
        _job->Start();
        return true;
    }
    float GetJobProgress() const override { return _job->progress(); }

private:
    std::shared_ptr<foundation::IAsyncJob<GameServerResponse>> _job;
    Convert _getResult;
};

}  // namespace mv8k::server
