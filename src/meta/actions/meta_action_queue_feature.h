#pragma once

#include "app/features/asset_feature.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The meta game's side of the action queue: the bucket "actions", its storage, the manager, the launcher and
// the triggers. An entry of an unregistered type still becomes a plain action, consumed at once.
class ActionQueueFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;

    static void Describe(engine::TypeBuilder<ActionQueueFeature>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;
};

}  // namespace mv8k::meta
