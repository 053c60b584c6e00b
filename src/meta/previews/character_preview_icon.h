/*
 * Declares the data translator that offers a rider's picture to bindings. It keeps the look, its
 * id and the texture together, so that an event from the renderer can be answered without reading
 * the bound property again.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "vehicles/data/character_data.h"

namespace mv8k::engine {
class Texture;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CharacterPreviewRenderer;

// The rendered picture of the bound rider look for an icon: the texture once its render is done.
class DataTranslatorCharacterPreviewIcon : public binding::DataTranslator {
public:
    binding::PropertyDelegate _characterProperty;

    engine::Handle<engine::Texture> iconTexture() const { return _texture; }
    // False while the render is pending as well as when no look is bound.
    bool hasRender() const { return _texture != nullptr; }

    static void Describe(engine::TypeBuilder<DataTranslatorCharacterPreviewIcon>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override {
        applier.ApplyDataSource(_characterProperty.GetTarget());
    }
    void PrepareData(bool& changed) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdateTexture();
    void SetTexture(engine::Handle<engine::Texture> texture);

    std::shared_ptr<CharacterPreviewRenderer> _renderer;
    // Kept for UpdateTexture, which has to pass the look on when no result exists yet.
    std::shared_ptr<vehicles::CharacterData> _characterData;
    // 0 means no look, and then nothing is requested.
    int32_t _renderId = 0;
    engine::Handle<engine::Texture> _texture;
    engine::Subscription _rendererSubscription;
};

}  // namespace mv8k::meta
