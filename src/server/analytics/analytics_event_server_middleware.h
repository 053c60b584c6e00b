#pragma once

#include <memory>

#include "server/analytics/analytics_event.h"
#include "server/middlewares/server_middleware_provider_info.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::server {

namespace AnalyticsEventUtils {
// The event of the context's object: false, with a warning, when its type or its serializer is unknown.
bool DeserializeEventData(const AnalyticsEventSerializationContext& context,
                          std::shared_ptr<IAnalyticsEventData>& event);
// False when no controller is registered for the event's class.
bool SendEvent(IAnalyticsEventData& event);
}  // namespace AnalyticsEventUtils

// Reports the "analytics" entries of every OK reply, custom requests included.
class AnalyticsEventServerMiddleware : public IServerRequestMiddleware, public IAfterServerRequestMiddleware {
public:
    void After(IServerRequest& request, const GameServerResponse& response, MiddlewareNext next) override;
};

class AnalyticsEventServerMiddlewareProviderInfo : public ServerMiddlewareProviderInfo {
public:
    std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>&) override {
        return std::make_shared<AnalyticsEventServerMiddleware>();
    }
    static void Describe(engine::TypeBuilder<AnalyticsEventServerMiddlewareProviderInfo>& type);
};

}  // namespace mv8k::server
