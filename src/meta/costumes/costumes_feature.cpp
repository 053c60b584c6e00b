/*
 * Assembles the costume feature from its components and names the serializers for its two kinds of
 * records. OnConstruct passes the feature itself as the provider of runtime meta settings before
 * it adds a component, and Describe exposes the one field that the preview renderer is built from.
 */
#include "meta/costumes/costumes_feature.h"

#include "engine/core/type_builder.h"
#include "meta/costumes/characters_manager.h"
#include "meta/previews/character_preview_renderer.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void CharactersFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    AddComponent(std::make_shared<ServerCharactersApi>());
    AddComponent(std::make_shared<CharactersManager>());
    AddComponent(std::make_shared<CharacterOverviewManager>());
    // The template path must be set before this runs, because the renderer receives it at
    // construction.
    AddComponent(std::make_shared<CharacterPreviewRenderer>(_renderSceneTemplate));
}

void CharactersFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    server::FeatureItems()
        .Item<CharactersFeatureDataItemSerializer>("CharacterFeature")
        .Item<CharacterSuitDataItemSerializer>("Character")
        .SetupRuntimeMeta(settings);
}

void CharactersFeature::Describe(engine::TypeBuilder<CharactersFeature>& type) {
    type.Base<app::AssetFeature>().Field("_renderSceneTemplate", &CharactersFeature::_renderSceneTemplate);
}

}  // namespace mv8k::meta
