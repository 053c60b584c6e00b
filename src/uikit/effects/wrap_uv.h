#pragma once

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace mv8k::uikit {

// Repeats a stretched graphic's texture every tile (texture size times multiplier, at least one unit)
// instead of stretching it; the texture must repeat.
class WrapUV : public engine::BaseMeshEffect {
public:
    glm::vec2 textureSize() const { return _textureSize; }
    void SetTextureSize(glm::vec2 value);
    glm::vec2 offset() const { return _offset; }
    void SetOffset(glm::vec2 value);
    glm::vec2 pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(glm::vec2 value);

    void ModifyMesh(engine::VertexHelper& mesh) override;
    static void Describe(engine::TypeBuilder<WrapUV>& type);

private:
    void Changed();

    glm::vec2 _textureSize{0, 0};
    glm::vec2 _offset{0, 0};
    glm::vec2 _pixelsPerUnitMultiplier{1, 1};
};

}  // namespace mv8k::uikit
