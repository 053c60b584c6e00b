#pragma once

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Marks that crates are part of the game; crates have no state of their own on the client.
class CratesManager : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<CratesManager>& type);
};

// "CrateRewardAction" and its crate-opening screen.
class CratesFeature : public app::AssetFeature,
                      public server::IRuntimeMetaSettingsProvider,
                      public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<CratesFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
