#pragma once

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace mv8k::uikit {

// Mirrors the first texture coordinates. Acts whenever a flag is set, enabled or not.
class UIMeshUVFlip : public engine::BaseMeshEffect {
public:
    bool flipHorizontal = false;
    bool flipVertical = false;

    static glm::vec2 FlipUV(glm::vec2 uv) { return glm::vec2(1) - uv; }
    static void FlipVertexUV(engine::UIVertex& vertex, bool horizontal, bool vertical);
    static void FlipVertexUVInVertexHelper(engine::VertexHelper& mesh, bool horizontal, bool vertical);

    void ModifyMesh(engine::VertexHelper& mesh) override;
    static void Describe(engine::TypeBuilder<UIMeshUVFlip>& type);
};

// Mirrors positions about the rect's centre lines. Acts whenever a flag is set, enabled or not.
class UIMeshVertexFlip : public engine::BaseMeshEffect {
public:
    bool flipHorizontal = false;
    bool flipVertical = false;

    static float FlipPosition(float position, float size, float pivot) {
        return (1 - position / size - 2 * pivot) * size;
    }
    static void FlipVertexPosition(engine::UIVertex& vertex, glm::vec2 size, glm::vec2 pivot, bool horizontal,
                                   bool vertical);
    static void FlipVertexPositionInVertexHelper(engine::VertexHelper& mesh, glm::vec2 size, glm::vec2 pivot,
                                                 bool horizontal, bool vertical);

    void ModifyMesh(engine::VertexHelper& mesh) override;
    static void Describe(engine::TypeBuilder<UIMeshVertexFlip>& type);
};

}  // namespace mv8k::uikit
