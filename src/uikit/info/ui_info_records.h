#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::uikit {

// Data assets holding one value that designers pick and bindings show.
struct ColorInfo {
    engine::Color color{1, 1, 1, 1};
    static void Describe(engine::TypeBuilder<ColorInfo>& type);
};

struct SpriteInfo {
    engine::Handle<engine::Sprite> sprite;
    static void Describe(engine::TypeBuilder<SpriteInfo>& type);
};

struct TextureInfo {
    engine::Handle<engine::Texture> texture;
    static void Describe(engine::TypeBuilder<TextureInfo>& type);
};

}  // namespace mv8k::uikit
