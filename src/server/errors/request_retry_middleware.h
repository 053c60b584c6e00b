#pragma once

#include <memory>
#include <string>

#include "server/errors/game_error_resolver.h"
#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::server {

// Holds a failed foreground request and queues its error, so that the player can retry or cancel it.
// Background and custom requests get their failures at once.
class RequestRetryMiddleware : public IServerRequestMiddleware,
                               public IAfterServerRequestMiddleware,
                               public ISimulatorMiddleware,
                               public IAfterSimulatorMiddleware {
public:
    // Hands the decision to the registered IServerErrorResolver; without one it cancels at once.
    class ServerErrorResolver : public IGameErrorResolver {
    public:
        explicit ServerErrorResolver(std::shared_ptr<IServerRequest> request) : serverRequest(std::move(request)) {}
        GameErrorResolveJob CreateResolveJob(const GameErrorData& error) override;

        std::shared_ptr<IServerRequest> serverRequest;
    };

    void After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) override;
    void After(IServerRequest& request, const SimulatorResponse& response, MiddlewareNext next) override;

    static bool IsAvailableForRequest(const IServerRequest& request);

private:
    static bool CheckRetry(IServerRequest& request, bool failed, GameErrorData error);
};

class RequestRetryMiddlewareProviderInfo : public ServerMiddlewareProviderInfo, public ISimulatorMiddlewareProvider {
public:
    std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>& node) override;
    // None while the record is disabled.
    std::shared_ptr<ISimulatorMiddleware> CreateSimulatorMiddleware() override;

    static void Describe(engine::TypeBuilder<RequestRetryMiddlewareProviderInfo>& type);
};

}  // namespace mv8k::server
