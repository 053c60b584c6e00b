#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine_object.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// A picture cut from a texture: its rectangle in the texture's pixels (y up), the borders that slicing keeps
// at their size, and the transparent padding trimmed off when it was packed.
class Sprite : public EngineObject {
public:
    Handle<Texture> texture;
    Rect rect;                  // pixels of the texture
    glm::vec4 border{0};        // left, bottom, right, top, pixels
    glm::vec4 padding{0};       // left, bottom, right, top, pixels
    glm::vec2 pivot{0.5f};      // fraction of the rectangle
    float pixelsPerUnit = 100;  // pixels that make one unit of a canvas at the reference density

    // A sprite of the whole texture.
    static Sprite& Create(Texture& texture, glm::vec4 border = glm::vec4(0));

    // The texture coordinates of the rectangle and of the part inside the borders: xMin, yMin, xMax, yMax.
    glm::vec4 outerUV() const;
    glm::vec4 innerUV() const;

    static void Describe(TypeBuilder<Sprite>& type);
};

}  // namespace mv8k::engine
