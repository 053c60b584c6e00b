/*
 * Runs a request as a series of numbered attempts: before hooks forward, the transport, after
 * hooks backward, then completion. Restart, Stop and ForceComplete each take a new number, and the
 * later steps compare theirs with it, so callbacks of an outdated attempt do nothing.
 */
#include "server/requests/advanced_server_request_job.h"

#include "engine/core/log.h"
#include "server/requests/server_middleware_container.h"
#include "server/transport/game_server_error_resolver.h"
#include "server/transport/game_server_request_job.h"

namespace mv8k::server {
namespace {

// A middleware without the before interface is passed over by calling next directly; otherwise the
// chain would end there.
void LaunchBefore(const AdvancedServerRequestJob::Middleware& middleware,
                  const AdvancedServerRequestJob::MiddlewareArg& arg, std::function<void()> next) {
    if (auto* before = dynamic_cast<IBeforeServerRequestMiddleware*>(middleware.get()))
        before->Before(*arg.serverRequest, arg.isRestart, std::move(next));
    else
        next();
}

void LaunchAfter(const AdvancedServerRequestJob::Middleware& middleware,
                 const AdvancedServerRequestJob::MiddlewareArg& arg, std::function<void()> next) {
    if (auto* after = dynamic_cast<IAfterServerRequestMiddleware*>(middleware.get()))
        after->After(*arg.serverRequest, arg.response, std::move(next));
    else
        next();
}

}  // namespace

ServerMiddlewareContainer<IServerRequestMiddleware>& AppServerMiddlewareRegistry::container() {
    // Built on first use, which avoids any dependence on static initialization order.
    static ServerMiddlewareContainer<IServerRequestMiddleware> registry;
    return registry;
}

void AppServerMiddlewareRegistry::Reset() {
    container() = {};
}

bool AdvancedServerRequestJob::StartJob() {
    Restart();
    return true;
}

void AdvancedServerRequestJob::Restart() {
    // Keeps the job alive through this call, even if a hook drops the last outside reference.
    const auto pin = shared_from_this();
    // Read before the increment: the first attempt sees 0 and is no restart, the second sees 1 and
    // is.
    const bool isRestart = _attemptCount > 0;
    ++_attemptCount;
    const int32_t run = _executionSync.NextSyncIndex();
    SetResult({});
    _middlewareLauncher.owner = pin;
    _middlewareLauncher.middlewares = middlewares;
    _middlewareLauncher.middlewareArg = {this, isRestart, {}};
    _middlewareLauncher.middlewareLaunch = &LaunchBefore;
    _middlewareLauncher.InvokeForward([this, run] { Send(run); });
}

void AdvancedServerRequestJob::Send(int32_t run) {
    // A before hook may hold the chain, as the delay does, and the request may be stopped or
    // restarted meanwhile.
    if (!_executionSync.IsSynced(run)) return;
    auto transport = std::make_shared<GameServerRequestJob>();
    transport->requestParams = requestParams;
    transport->debug = debug;
    transport->timeouts = timeouts;
    // A raw pointer, since a shared one in the transport's own callback would keep the transport
    // alive in a cycle.
    GameServerRequestJob* attempt = transport.get();
    transport->SubscribeCompleted(Guard([this, run, attempt] { OnReply(run, attempt->result()); }));
    transport->Start();
}

void AdvancedServerRequestJob::OnReply(int32_t run, GameServerResponse response) {
    if (!_executionSync.IsSynced(run)) return;
    // Taken now because the response is moved away on the next step.
    const bool failed = response.isException();
    try {
        RunAfterHooks(run, std::move(response));
    } catch (const std::exception& fault) {
        // A reply that a hook cannot apply fails the request as one that never came: the hooks see the failure
        // (the player is offered a retry) and the request completes. Once only, so that a fault cannot repeat.
        engine::Log::Fault("AdvancedServerRequestJob", fault);
        // No second pass if the hooks were already handling a failure, if the request has
        // completed, or if a hook stopped or restarted it.
        if (failed || done() || !_executionSync.IsSynced(run)) return;
        RunAfterHooks(run, ReplyObjectErrorResolver::Unreadable());
    }
}

void AdvancedServerRequestJob::RunAfterHooks(int32_t run, GameServerResponse response) {
    // Set before the hooks run, so ForceComplete called from one completes with this reply. It
    // must also precede the move below.
    SetResult(response);
    _middlewareLauncher.middlewareArg = {this, false, std::move(response)};
    _middlewareLauncher.middlewareLaunch = &LaunchAfter;
    _middlewareLauncher.InvokeBackward([this, run] {
        // When the retry middleware has stopped the request, the chain still ends here but
        // completion is left to the resolver.
        if (_executionSync.IsSynced(run)) OnCompleted();
    });
}

void AdvancedServerRequestJob::Stop() {
    // Only outdates the attempt: the request stays incomplete until a Restart or ForceComplete.
    _executionSync.NextSyncIndex();
}

void AdvancedServerRequestJob::ForceComplete() {
    // The new number comes first, so a late reply cannot complete the request again; the done
    // check covers repeated calls.
    _executionSync.NextSyncIndex();
    if (!done()) OnCompleted();
}

}  // namespace mv8k::server
