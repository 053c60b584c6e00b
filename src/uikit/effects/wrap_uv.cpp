/*
 * Rescales texture coordinates so that they count tiles instead of spanning the rect once.
 * ModifyMesh derives one scale and one shift from the rect and the stored settings, then applies
 * them to every vertex. Each setter marks the vertices dirty, even for an equal value.
 */
#include "uikit/effects/wrap_uv.h"

#include "engine/core/type_builder.h"

namespace mv8k::uikit {

void WrapUV::Changed() {
    if (engine::Graphic* target = graphic()) target->SetVerticesDirty();
}

void WrapUV::SetTextureSize(glm::vec2 value) {
    _textureSize = value;
    Changed();
}

void WrapUV::SetOffset(glm::vec2 value) {
    _offset = value;
    Changed();
}

void WrapUV::SetPixelsPerUnitMultiplier(glm::vec2 value) {
    _pixelsPerUnitMultiplier = value;
    Changed();
}

void WrapUV::ModifyMesh(engine::VertexHelper& mesh) {
    if (!isActiveAndEnabled() || mesh.currentVertCount() == 0) return;
    const engine::Graphic* target = graphic();
    if (!target) return;
    const glm::vec2 size = target->rectTransform().rect().size();
    // The floor of 1 prevents division by zero, as the default texture size is 0.
    const glm::vec2 tile = glm::max(_textureSize * _pixelsPerUnitMultiplier, glm::vec2(1));
    const glm::vec2 uvOffset = _offset / tile, uvScale = size / tile;
    engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        // With a rect 300 wide, a tile of 100 and an offset of 50, coordinates 0..1 become
        // 0.5..3.5, which shows three repeats shifted by half a tile.
        const glm::vec2 uv = uvOffset + glm::vec2(vertex.uv0) * uvScale;
        vertex.uv0.x = uv.x;
        vertex.uv0.y = uv.y;
        mesh.SetUIVertex(vertex, i);
    }
}

void WrapUV::Describe(engine::TypeBuilder<WrapUV>& type) {
    type.Base<engine::BaseMeshEffect>()
        .Property("textureSize", &WrapUV::textureSize, &WrapUV::SetTextureSize)
        .Property("offset", &WrapUV::offset, &WrapUV::SetOffset)
        .Property("pixelsPerUnitMultiplier", &WrapUV::pixelsPerUnitMultiplier, &WrapUV::SetPixelsPerUnitMultiplier);
}

}  // namespace mv8k::uikit
