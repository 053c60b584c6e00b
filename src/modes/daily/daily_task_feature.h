#pragma once

#include "app/features/asset_feature.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::modes {

// The "DailyTaskFeature" item, then the daily tasks' API and manager.
class DailyTaskFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;

    static void Describe(engine::TypeBuilder<DailyTaskFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::modes
