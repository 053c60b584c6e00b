#pragma once

#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::entry {

// Times every named request, from before it is sent to its reply, as a checkpoint of the analytics service.
class DiveServerMiddleware : public server::IServerRequestMiddleware,
                             public server::IBeforeServerRequestMiddleware,
                             public server::IAfterServerRequestMiddleware {
public:
    void Before(server::IServerRequest& request, bool isRestart, server::MiddlewareNext next) override;
    void After(server::IServerRequest& request, const server::GameServerResponse& response,
               server::MiddlewareNext next) override;
};

class DiveServerMiddlewareProviderInfo : public server::ServerMiddlewareProviderInfo {
public:
    std::shared_ptr<server::IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>&) override {
        return std::make_shared<DiveServerMiddleware>();
    }
    static void Describe(engine::TypeBuilder<DiveServerMiddlewareProviderInfo>& type);
};

}  // namespace mv8k::entry
