/*
 * Enters the UI receivers and record translators into the engine's type table, each under a full
 * dotted name and a second string that equals the name without its last part.
 */
#include "uikit/binding/register_binding_types.h"

#include "engine/core/type_builder.h"
#include "uikit/binding/db_item_ui_translators.h"
#include "uikit/binding/ui_receivers.h"

namespace mv8k::uikit {

void RegisterBindingTypes() {
    auto& types = engine::Types();
    // The two constants differ only in the final s. The one passed must match the prefix written
    // out in the name beside it.
    constexpr const char* ui = "Velmora.EngineUI.Binding";
    constexpr const char* uis = "Velmora.EngineUI.Bindings";
    types.Add<DataReceiverSpriteInfoBase>("Velmora.EngineUI.Binding.DataReceiverSpriteInfoBase", ui);
    types.Add<DataReceiverGUISpriteInfo>("Velmora.EngineUI.Binding.DataReceiverGUISpriteInfo", ui);
    // This name has a shorter prefix than its neighbours, so neither constant fits and the second
    // string is spelled out.
    types.Add<DataReceiverUIPolygonSprite>("Velmora.Binding.DataReceiverUIPolygonSprite", "Velmora.Binding");
    types.Add<DataReceiverTextureInfo>("Velmora.EngineUI.Binding.DataReceiverTextureInfo", ui);
    types.Add<DataReceiverGraphicColor>("Velmora.EngineUI.Bindings.DataReceiverGraphicColor", uis);
    types.Add<DataReceiverText>("Velmora.EngineUI.Bindings.DataReceiverText", uis);
    types.Add<DataTranslatorDBItemColorInfo>("Velmora.EngineUI.Binding.DataTranslatorDBItemColorInfo", ui);
    types.Add<DataTranslatorDBItemSpriteInfo>("Velmora.EngineUI.Binding.DataTranslatorDBItemSpriteInfo", ui);
    types.Add<DataTranslatorDBItemTextureInfo>("Velmora.EngineUI.Binding.DataTranslatorDBItemTextureInfo", ui);
}

}  // namespace mv8k::uikit
