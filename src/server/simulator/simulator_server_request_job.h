/*
 * Drives one simulated request as a chain of callbacks. Run walks the middlewares forward and then
 * queues the request for an answer; OnAnswer stores that answer, walks them backward and completes
 * the job. The sync index drawn at the start of a run travels through each of these callbacks, and
 * Restart, Stop and ForceComplete each draw a new one, so callbacks of an earlier run return
 * without effect.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/jobs/async_job.h"
#include "server/requests/middleware_launcher.h"
#include "server/requests/request_execution_sync.h"
#include "server/requests/response_data.h"
#include "server/requests/server_request.h"
#include "server/requests/server_request_middleware.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::server {

// A simulated game-server request: the simulator middlewares' before pass, the developer's answer on the
// panel, the after pass. Pooled. Every continuation is tied to the job's life and to its run, so an answer
// given to an old panel entry reaches neither a stopped run nor the pool's next owner.
template <class TResult>
class SimulatorServerRequestJob final : public foundation::AsyncJob<ResponseData<TResult>>, public IServerRequest {
public:
    using Response = ResponseData<TResult>;
    // In the before pass `response` keeps its default value; only the after pass fills it.
    struct MiddlewareArg {
        IServerRequest* serverRequest = nullptr;
        SimulatorResponse response;
    };

    std::shared_ptr<SimulatorRequest<Response>> simulatorRequest;
    std::vector<std::shared_ptr<ISimulatorMiddleware>> middlewares;
    ServerRequestOptions options;
    int32_t requestId = 0;

    int32_t id() const override { return requestId; }
    const ServerRequestOptions& requestOptions() const override { return options; }
    int32_t attemptCount() const override { return _attemptCount; }
    // StartJob comes through here too, so the first run counts as attempt 1 and one later restart
    // makes it 2.
    void Restart() override {
        ++_attemptCount;
        Run(_executionSync.NextSyncIndex());
    }
    // Drawing an index is all it takes: the pending callbacks then fail their IsSynced check. The
    // job is not completed here.
    void Stop() override { _executionSync.NextSyncIndex(); }
    void ForceComplete() override {
        // The index comes first, so that a pending answer cannot follow the forced end. The job
        // ends with the result set so far: the empty one from Run, or the answer if the after pass
        // was still under way.
        _executionSync.NextSyncIndex();
        if (!this->done()) this->OnCompleted();
    }

protected:
    bool StartJob() override {
        Restart();
        return true;
    }
    void OnDispose() override {
        simulatorRequest = nullptr;
        middlewares.clear();
        options = {};
        requestId = 0;
        _executionSync.Reset();
        _attemptCount = 0;
        // The walkers hold middleware pointers of their own, which would otherwise stay referenced
        // from the pool.
        _before.middlewares.clear();
        _after.middlewares.clear();
    }

private:
    void Run(int32_t sync) {
        // Clears the answer of an earlier attempt, so a run that is forced to end before its
        // answer does not report the old one.
        this->SetResult(Response{});
        Prepare(_before, {this, {}});
        _before.middlewareLaunch = [](const std::shared_ptr<ISimulatorMiddleware>& middleware, const MiddlewareArg& arg,
                                      std::function<void()> next) {
            // A middleware without this hook must still call `next`, or the walk would stop at it.
            if (auto* before = dynamic_cast<IBeforeSimulatorMiddleware*>(middleware.get()))
                before->Before(*arg.serverRequest, std::move(next));
            else
                next();
        };
        _before.InvokeForward(this->Guard([this, sync] {
            // A middleware may call `next` late, after a stop or restart; without the check the
            // old run would queue the request again.
            if (!_executionSync.IsSynced(sync)) return;
            SimulatorRequestQueue::AddRequest<Response>(
                simulatorRequest, this->Guard([this, sync](const Response& answer) { OnAnswer(sync, answer); }));
        }));
    }
    void OnAnswer(int32_t sync, const Response& answer) {
        if (!_executionSync.IsSynced(sync)) return;
        this->SetResult(answer);
        // The after hooks see the success flag and the error, not the typed result.
        Prepare(_after, {this, {answer.success, answer.error}});
        _after.middlewareLaunch = [](const std::shared_ptr<ISimulatorMiddleware>& middleware, const MiddlewareArg& arg,
                                     std::function<void()> next) {
            if (auto* after = dynamic_cast<IAfterSimulatorMiddleware*>(middleware.get()))
                after->After(*arg.serverRequest, arg.response, std::move(next));
            else
                next();
        };
        // Backward nests the hooks: with middlewares A and B the before pass runs A, B and the
        // after pass B, A.
        _after.InvokeBackward(this->Guard([this, sync] {
            if (_executionSync.IsSynced(sync) && !this->done()) this->OnCompleted();
        }));
    }
    using Launcher = MiddlewareLauncher<std::shared_ptr<ISimulatorMiddleware>, MiddlewareArg>;
    void Prepare(Launcher& launcher, MiddlewareArg arg) {
        launcher.middlewares = middlewares;
        launcher.middlewareArg = arg;
        // Weak, because the walker is a member of the job and a shared pointer would let the job
        // keep itself alive.
        launcher.owner = this->weak_from_this();
    }

    RequestExecutionSync _executionSync;
    int32_t _attemptCount = 0;
    // One walker a pass, so that a late `next` of one pass never runs the hooks of the other.
    Launcher _before;
    Launcher _after;
};

}  // namespace mv8k::server
