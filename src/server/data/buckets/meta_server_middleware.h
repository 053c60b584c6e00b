#pragma once

#include <memory>

#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// Applies a successful reply of a request that is not custom: "serverTime" and the buckets, then every data
// observer reloads before the request goes on. Whatever the reply holds, `next` is called exactly once.
class MetaServerMiddleware final : public IServerRequestMiddleware,
                                   public IAfterServerRequestMiddleware,
                                   public ISimulatorMiddleware,
                                   public IAfterSimulatorMiddleware {
public:
    void After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) override;
    // Reloads the observers (no buckets arrive with a simulated outcome).
    void After(IServerRequest& request, const SimulatorResponse& response, MiddlewareNext next) override;
};

class MetaServerMiddlewareProviderInfo final : public ServerMiddlewareProviderInfo {
public:
    std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>& node) override;
    static void Describe(engine::TypeBuilder<MetaServerMiddlewareProviderInfo>& type);
};

}  // namespace mv8k::server
