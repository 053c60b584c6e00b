#pragma once

#include "app/features/asset_feature.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Ad prices ("adCreditPrice"), "InterstitialAction", the default ads API and the ads manager; before the ad
// network's glue, which sets its own API.
class AdsFeature : public app::AssetFeature,
                   public server::IRuntimeMetaSettingsProvider,
                   public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<AdsFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
