#pragma once

#include "app/features/asset_feature.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

// Adds the rider suits' API, their manager, the rider overview and the preview renderer.
class CharactersFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    std::string _renderSceneTemplate;  // the preview render scene's template path; empty renders nothing

    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    static void Describe(engine::TypeBuilder<CharactersFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
