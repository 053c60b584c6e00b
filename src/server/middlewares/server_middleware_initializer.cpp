/*
 * Asks each enabled provider for a middleware, registers the results in the process-wide container
 * and keeps the returned ids, which teardown uses to remove exactly these entries.
 */
#include "server/middlewares/server_middleware_initializer.h"

#include "engine/core/type_builder.h"
#include "server/middlewares/server_middleware_utils.h"
#include "server/requests/server_middleware_container.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::server {

void ServerMiddlewareInitializer::OnConstruct() {
    std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>> providers;
    ServerMiddlewareUtils::GetDBMiddlewareProviders(providers);
    const auto packageNode = node();
    // Providers come sorted by priority, so registration follows that order; one that returns null
    // is skipped.
    for (const auto& provider : providers)
        if (auto middleware = provider->CreateMiddleware(packageNode))
            _middlewares.push_back(AppServerMiddlewareRegistry::container().RegisterMiddleware(std::move(middleware)));
}

void ServerMiddlewareInitializer::OnDeconstruct() {
    // Removes in reverse order of registration, then forgets the ids so that none is unregistered
    // twice.
    for (auto it = _middlewares.rbegin(); it != _middlewares.rend(); ++it)
        AppServerMiddlewareRegistry::container().UnregisterMiddleware(*it);
    _middlewares.clear();
}

void ServerMiddlewareInitializer::Describe(engine::TypeBuilder<ServerMiddlewareInitializer>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::server
