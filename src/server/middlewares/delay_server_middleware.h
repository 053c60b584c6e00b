#pragma once

#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::server {

// Holds each request before it is sent and its reply before the after hooks go on. Delays in seconds, cut to
// whole milliseconds; 0 ms passes at once.
class DelayServerMiddleware : public IServerRequestMiddleware,
                              public IBeforeServerRequestMiddleware,
                              public IAfterServerRequestMiddleware {
public:
    void Before(IServerRequest& request, bool isRestart, MiddlewareNext next) override;
    void After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) override;

    float delayBefore = 0;
    float delayAfter = 0;
};

class DelayServerMiddlewareProviderInfo : public ServerMiddlewareProviderInfo {
public:
    // None when neither delay is positive.
    std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>& node) override;

    static void Describe(engine::TypeBuilder<DelayServerMiddlewareProviderInfo>& type);

    float _delayBefore = 0;  // seconds
    float _delayAfter = 0;   // seconds
};

}  // namespace mv8k::server
