#pragma once

#include <memory>

#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/server_request_middleware.h"
#include "server/simulator/simulators_initializer_feature.h"

namespace mv8k::forms {

// Raises the see-through loading screen's count before every request that the player waits for and lowers
// it once the reply has passed; custom and background requests leave it alone. Never holds the chain up.
class LoadingScreenServerMiddleware : public server::IServerRequestMiddleware,
                                      public server::IBeforeServerRequestMiddleware,
                                      public server::IAfterServerRequestMiddleware,
                                      public server::ISimulatorMiddleware,
                                      public server::IBeforeSimulatorMiddleware,
                                      public server::IAfterSimulatorMiddleware {
public:
    void Before(server::IServerRequest& request, bool isRestart, server::MiddlewareNext next) override;
    void After(server::IServerRequest& request, const server::GameServerResponse& response,
               server::MiddlewareNext next) override;
    void Before(server::IServerRequest& request, server::MiddlewareNext next) override;
    void After(server::IServerRequest& request, const server::SimulatorResponse& response,
               server::MiddlewareNext next) override;

    static bool HasLoadingScreen(const server::IServerRequest& request);
};

class LoadingScreenServerMiddlewareProviderInfo : public server::ServerMiddlewareProviderInfo,
                                                  public server::ISimulatorMiddlewareProvider {
public:
    std::shared_ptr<server::IServerRequestMiddleware> CreateMiddleware(
        const std::shared_ptr<app::AppNode>& node) override;
    // The simulator chain's form: none while the record is disabled.
    bool CreateMiddleware(std::shared_ptr<server::ISimulatorMiddleware>& middleware);
    std::shared_ptr<server::ISimulatorMiddleware> CreateSimulatorMiddleware() override;

    static void Describe(engine::TypeBuilder<LoadingScreenServerMiddlewareProviderInfo>& type);
};

}  // namespace mv8k::forms
