/*
 * Builds simulator middlewares from the provider records when the feature is constructed and
 * registers them in the app's registry. The ids returned by the registration are kept in
 * _middlewares, and deconstruction uses them to take the same entries out again.
 */
#include "server/simulator/simulators_initializer_feature.h"

#include "engine/core/type_builder.h"
#include "foundation/pools/list_pool.h"
#include "server/middlewares/server_middleware_provider_info.h"
#include "server/middlewares/server_middleware_utils.h"
#include "server/simulator/app_simulator_middleware_registry.h"

namespace mv8k::server {

void SimulatorsInitializerFeature::OnConstruct() {
    auto providers = foundation::ListPoolUtils::Get<std::shared_ptr<ServerMiddlewareProviderInfo>>();
    ServerMiddlewareUtils::GetDBMiddlewareProviders(providers.list());
    for (const auto& record : providers.list()) {
        // Records of other provider kinds fail the cast and are passed over.
        auto* provider = dynamic_cast<ISimulatorMiddlewareProvider*>(record.get());
        if (!provider) continue;
        // A provider may return null; then nothing is registered and no id is kept.
        if (auto middleware = provider->CreateSimulatorMiddleware())
            _middlewares.push_back(
                AppSimulatorMiddlewareRegistry::container().RegisterMiddleware(std::move(middleware)));
    }
}

void SimulatorsInitializerFeature::OnDeconstruct() {
    for (auto it = _middlewares.rbegin(); it != _middlewares.rend(); ++it)
        AppSimulatorMiddlewareRegistry::container().UnregisterMiddleware(*it);
    // Emptied so that a later construction does not start with ids already unregistered.
    _middlewares.clear();
}

void SimulatorsInitializerFeature::Describe(engine::TypeBuilder<SimulatorsInitializerFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::server
