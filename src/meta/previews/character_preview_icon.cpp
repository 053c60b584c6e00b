/*
 * Binds a rider look to an icon texture. PrepareData reduces the bound look to a render id, and
 * UpdateTexture either takes the finished picture for that id or shows none and asks the shared
 * renderer for it. The renderer's change event leads back to UpdateTexture, which then finds the
 * result.
 */
#include "meta/previews/character_preview_icon.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "engine/render/texture.h"
#include "meta/previews/character_preview_renderer.h"

namespace mv8k::meta {

bool DataTranslatorCharacterPreviewIcon::Init() {
    return _characterProperty.Initialize<std::shared_ptr<vehicles::CharacterData>>(true);
}

void DataTranslatorCharacterPreviewIcon::PrepareData(bool& changed) {
    auto data = binding::PropertyDelegateUtils::Get<std::shared_ptr<vehicles::CharacterData>>(_characterProperty);
    const int32_t id = CharacterPreviewRenderer::GetRenderId(data.get());
    // Looks are compared by id, not by pointer, so a new data object with the same look keeps the
    // current picture and reports no change.
    if (id == _renderId) return;
    _characterData = std::move(data);
    _renderId = id;
    UpdateTexture();
    changed = true;
}

void DataTranslatorCharacterPreviewIcon::OnEnabled() {
    DataTranslator::OnEnabled();
    if (!_renderer) _renderer = app::AppComponentRegistry::Get<CharacterPreviewRenderer>();
    if (_renderer) _rendererSubscription = _renderer->changed.Subscribe([this] { UpdateTexture(); });
}

void DataTranslatorCharacterPreviewIcon::OnDisabled() {
    // The subscribed lambda captures this, so it must not stay subscribed once the translator is
    // disabled.
    _rendererSubscription.End();
    DataTranslator::OnDisabled();
}

void DataTranslatorCharacterPreviewIcon::UpdateTexture() {
    CharacterPreviewRenderer::CharacterRenderResult result;
    if (_renderId != 0 && _renderer && _renderer->GetRenderResult(_renderId, result)) {
        SetTexture(result.texture);
        return;
    }
    // The old picture goes first, so the icon never shows the previous look while the new one is
    // pending. Repeated requests for a pending look add nothing.
    SetTexture(nullptr);
    if (_renderId != 0 && _renderer) _renderer->RequestRender(_characterData);
}

void DataTranslatorCharacterPreviewIcon::SetTexture(engine::Handle<engine::Texture> texture) {
    if (texture == _texture) return;
    _texture = texture;
    OnDataChanged();
}

void DataTranslatorCharacterPreviewIcon::Describe(engine::TypeBuilder<DataTranslatorCharacterPreviewIcon>& type) {
    using T = DataTranslatorCharacterPreviewIcon;
    type.Base<binding::DataTranslator>()
        .Field("_characterProperty", &T::_characterProperty)
        .Property("iconTexture", &T::iconTexture)
        .Property("hasRender", &T::hasRender);
}

}  // namespace mv8k::meta
