/*
 * Turns a failed reply into a queued error: the After hooks detect the failure, CheckRetry stops
 * the request and passes it on inside a ServerErrorResolver, and the queue later asks that
 * resolver for a job. The hooks call next() whatever the outcome, so the rest of the after chain
 * still sees the reply.
 */
#include "server/errors/request_retry_middleware.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/errors/game_error_resolver_queue.h"

namespace mv8k::server {

bool RequestRetryMiddleware::IsAvailableForRequest(const IServerRequest& request) {
    return !request.requestOptions().isBackgroundRequest && !request.requestOptions().isCustomRequest;
}

// Returns true once the failure has been taken over, even if the request was completed at once for
// want of a queue.
bool RequestRetryMiddleware::CheckRetry(IServerRequest& request, bool failed, GameErrorData error) {
    if (!failed || !IsAvailableForRequest(request)) return false;
    // In AdvancedServerRequestJob this outdates the current attempt, so the end of the after chain
    // does not complete the request. It must come before AddError, which may start a resolver at
    // once: a stop after a restart would outdate the new attempt.
    request.Stop();
    auto queue = app::AppComponentRegistry::Get<GameErrorResolverQueue>();
    // The queued resolver needs shared ownership, as the wait can outlast this hook.
    auto held = ShareServerRequest(request);
    if (queue && held) {
        queue->AddError(std::move(error), std::make_shared<ServerErrorResolver>(std::move(held)));
    } else {
        // Nobody can decide: the caller gets the failure rather than a request held for ever.
        request.ForceComplete();
    }
    return true;
}

void RequestRetryMiddleware::After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) {
    CheckRetry(request, response.isException(),
               {response.exception.text, response.exception.type == GameServerExceptionType::ServerError});
    next();
}

void RequestRetryMiddleware::After(IServerRequest& request, const SimulatorResponse& response, MiddlewareNext next) {
    CheckRetry(request, !response.success, {response.error});
    next();
}

GameErrorResolveJob RequestRetryMiddleware::ServerErrorResolver::CreateResolveJob(const GameErrorData& error) {
    // Looked up when the job is created, so a resolver registered while the error was waiting is
    // still used.
    if (auto resolver = app::AppComponentRegistry::Get<IServerErrorResolver>())
        return resolver->CreateResolverJob(error, serverRequest);
    // Completion happens when the queue starts this job; Canceled then lets the queue go on to its
    // next error.
    return foundation::AsyncJobUtils::JobFromAction<GameErrorResolveCode>([request = serverRequest] {
        request->ForceComplete();
        return GameErrorResolveCode::Canceled;
    });
}

std::shared_ptr<IServerRequestMiddleware> RequestRetryMiddlewareProviderInfo::CreateMiddleware(
    const std::shared_ptr<app::AppNode>&) {
    return std::make_shared<RequestRetryMiddleware>();
}

std::shared_ptr<ISimulatorMiddleware> RequestRetryMiddlewareProviderInfo::CreateSimulatorMiddleware() {
    // Disabled records are filtered out for the server chain before CreateMiddleware is called;
    // here the flag is checked directly.
    return _enabled ? std::make_shared<RequestRetryMiddleware>() : nullptr;
}

void RequestRetryMiddlewareProviderInfo::Describe(engine::TypeBuilder<RequestRetryMiddlewareProviderInfo>& type) {
    type.Base<ServerMiddlewareProviderInfo>();
}

}  // namespace mv8k::server
