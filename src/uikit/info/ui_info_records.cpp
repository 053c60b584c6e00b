/*
 * Registers the single value of each record type as a plain field under a fixed name, with no
 * setter in between.
 */
#include "uikit/info/ui_info_records.h"

#include "engine/core/type_builder.h"

namespace mv8k::uikit {

void ColorInfo::Describe(engine::TypeBuilder<ColorInfo>& type) {
    type.Field("color", &ColorInfo::color);
}
void SpriteInfo::Describe(engine::TypeBuilder<SpriteInfo>& type) {
    type.Field("sprite", &SpriteInfo::sprite);
}
void TextureInfo::Describe(engine::TypeBuilder<TextureInfo>& type) {
    type.Field("texture", &TextureInfo::texture);
}

}  // namespace mv8k::uikit
