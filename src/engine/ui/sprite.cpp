/*
 * Makes sprites and turns their pixel rectangles into texture coordinates, dividing by the
 * texture's size at the time of the call.
 */
#include "engine/ui/sprite.h"

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

Sprite& Sprite::Create(Texture& texture, glm::vec4 border) {
    auto& sprite = ObjectStore::Instance().New<Sprite>();
    sprite.texture = &texture;
    sprite.rect = {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    sprite.border = border;
    return sprite;
}

glm::vec4 Sprite::outerUV() const {
    const Texture* picture = texture.TryGet();
    // Without a texture, or with one of zero width or height, the whole 0 to 1 range is returned,
    // which also avoids a division by zero.
    if (!picture || picture->width() == 0 || picture->height() == 0) return {0, 0, 1, 1};
    const glm::vec2 size(picture->width(), picture->height());
    return {rect.xMin() / size.x, rect.yMin() / size.y, rect.xMax() / size.x, rect.yMax() / size.y};
}

glm::vec4 Sprite::innerUV() const {
    const Texture* picture = texture.TryGet();
    if (!picture || picture->width() == 0 || picture->height() == 0) return {0, 0, 1, 1};
    const glm::vec2 size(picture->width(), picture->height());
    // A sprite of a whole 100 by 50 texture with borders 10, 5, 10, 5 gives 0.1, 0.1, 0.9, 0.9.
    return {(rect.xMin() + border.x) / size.x, (rect.yMin() + border.y) / size.y, (rect.xMax() - border.z) / size.x,
            (rect.yMax() - border.w) / size.y};
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("border", &Sprite::border)
        .Field("padding", &Sprite::padding)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

}  // namespace mv8k::engine
