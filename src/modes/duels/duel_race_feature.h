/*
 * Declares the feature that brings the duels into the application; as a provider of both runtime
 * and action queue settings, it can be passed to the utilities that apply them, which
 * `OnConstruct` does.
 */
#pragma once

#include "app/features/asset_feature.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::modes {

// The duel records and results, the duels' server API and manager.
class DuelRaceFeature : public app::AssetFeature,
                        public server::IRuntimeMetaSettingsProvider,
                        public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<DuelRaceFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::modes
