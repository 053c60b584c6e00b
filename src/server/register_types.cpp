/*
 * Connects the server module to the process: one function gives its types their registered names,
 * the other clears state that lives in statics and would otherwise outlast a session. Both end by
 * passing on to the matching function for the data types.
 */
#include "server/register_types.h"

#include "engine/core/type_builder.h"
#include "server/analytics/analytics_event_server_middleware.h"
#include "server/analytics/app_analytics_settings.h"
#include "server/data/register_data_types.h"
#include "server/errors/game_error_resolver_queue.h"
#include "server/errors/request_retry_middleware.h"
#include "server/middlewares/delay_server_middleware.h"
#include "server/middlewares/history_server_middleware.h"
#include "server/middlewares/server_initializer_feature.h"
#include "server/middlewares/server_middleware_initializer.h"
#include "server/requests/game_server_settings.h"
#include "server/requests/game_server_utils.h"
#include "server/requests/server_middleware_container.h"
#include "server/requests/server_request_queue_manager.h"
#include "server/requests/server_token_holder.h"

namespace mv8k::server {

// The names are plain strings, independent of the C++ identifiers. Renaming a class leaves its
// string as it is, and changing a string breaks content that refers to the type by it.
void RegisterTypes() {
    auto& types = engine::Types();
    types.Add<GameServerSettings>("Velmora.Server.GameServerSettings", "Velmora.Server");
    types.Add<ServerInitializerFeature>("Velmora.Server.ServerInitializerFeature", "Velmora.Server");
    types.Add<ServerMiddlewareInitializer>("Velmora.Server.ServerMiddlewareInitializer", "Velmora.Server");
    types.Add<ServerRequestQueueManager>("Velmora.Server.ServerRequestQueueManager", "Velmora.Server");
    // The abstract base is registered as well; GetDBMiddlewareProviders asks the database list for
    // records by this type.
    types.Add<ServerMiddlewareProviderInfo>("Velmora.Server.Middlewares.ServerMiddlewareProviderInfo",
                                            "Velmora.Server");
    types.Add<DelayServerMiddlewareProviderInfo>("Velmora.Server.Middlewares.DelayServerMiddlewareProviderInfo",
                                                 "Velmora.Server");
    types.Add<HistoryServerMiddlewareProviderInfo>("Velmora.Server.Middlewares.HistoryServerMiddlewareProviderInfo",
                                                   "Velmora.Server");
    // These types share the C++ namespace of those above but use another name prefix and another
    // second argument, so neither string can be derived from the namespace.
    types.Add<GameErrorsFeature>("MV8K.Meta.GameErrors.GameErrorsFeature", "MV8K.Meta");
    types.Add<GameErrorResolverQueue>("MV8K.Meta.GameErrors.GameErrorResolverQueue", "MV8K.Meta");
    types.Add<RequestRetryMiddlewareProviderInfo>("MV8K.Meta.GameErrors.RequestRetryMiddlewareProviderInfo",
                                                  "MV8K.Meta");
    types.Add<AnalyticsEventServerMiddlewareProviderInfo>(
        "MV8K.Meta.Analytics.AnalyticsEventServerMiddlewareProviderInfo", "MV8K.Meta");
    RegisterDataTypes();
}

void ResetState() {
    ServerTokenHolder::Reset();
    GameServerUtils::Reset();
    // The container is a function-local static, so without this step middlewares registered
    // earlier would still be there on the next start.
    AppServerMiddlewareRegistry::Reset();
    AppAnalyticsSettings::Reset();
    ResetDataState();
}

}  // namespace mv8k::server
