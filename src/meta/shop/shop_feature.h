#pragma once

#include "app/features/asset_feature.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

// Adds the shop's API, the shop and the currency lack resolution, with the readers of its products.
class ShopFeature : public app::AssetFeature,
                    public server::IRuntimeMetaSettingsProvider,
                    public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<ShopFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
