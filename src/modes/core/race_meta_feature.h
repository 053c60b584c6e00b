#pragma once

#include "app/features/asset_feature.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::modes {

// What every race mode shares: the reward and bonus actions after a race, the bonus claim, the default race
// price and the tilt setting.
class RaceMetaFeature : public app::AssetFeature,
                        public server::IRuntimeMetaSettingsProvider,
                        public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<RaceMetaFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::modes
