/*
 * Registers the preview types under fixed text names. The names are spelled out apart from the C++
 * classes and their namespace, so renaming a class leaves its registered name as it was.
 */
#include "meta/previews/character_data_gui_view.h"
#include "meta/previews/character_preview_icon.h"
#include "meta/previews/character_preview_renderer.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterPreviewsTypes() {
    using namespace registration;
    Add<CharacterPreviewRenderScene>("Characters.CharacterPreviewRenderScene");
    Add<CharacterPreviewRenderer>("Characters.CharacterPreviewRenderer");
    Add<DataTranslatorCharacterPreviewIcon>("Characters.DataTranslatorCharacterPreviewIcon");
    Add<CharacterDataGUIView>("Characters.CharacterDataGUIView");
}

}  // namespace mv8k::meta
