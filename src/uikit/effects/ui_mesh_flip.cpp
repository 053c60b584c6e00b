/*
 * Mirrors a mesh in place, either in its texture coordinates or in its vertex positions. Both
 * effects share one path: ModifyMesh returns early when no flag is set, then a static helper reads
 * each vertex, flips the chosen axes and writes it back. The helpers use only their arguments, so
 * they can also be called on a mesh without an effect. Flipping the same axis twice restores the
 * original values.
 */
#include "uikit/effects/ui_mesh_flip.h"

#include "engine/core/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::uikit {

void UIMeshUVFlip::FlipVertexUV(engine::UIVertex& vertex, bool horizontal, bool vertical) {
    // Both axes are computed and only the flagged ones stored. The mirror line is 0.5, the middle
    // of the whole texture: 0.25 becomes 0.75.
    const glm::vec2 flipped = FlipUV(glm::vec2(vertex.uv0));
    if (horizontal) vertex.uv0.x = flipped.x;
    if (vertical) vertex.uv0.y = flipped.y;
}

void UIMeshUVFlip::FlipVertexUVInVertexHelper(engine::VertexHelper& mesh, bool horizontal, bool vertical) {
    engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        FlipVertexUV(vertex, horizontal, vertical);
        mesh.SetUIVertex(vertex, i);
    }
}

void UIMeshUVFlip::ModifyMesh(engine::VertexHelper& mesh) {
    if (!flipHorizontal && !flipVertical) return;
    FlipVertexUVInVertexHelper(mesh, flipHorizontal, flipVertical);
}

void UIMeshUVFlip::Describe(engine::TypeBuilder<UIMeshUVFlip>& type) {
    type.Base<engine::BaseMeshEffect>()
        .Field("_flipHorizontal", &UIMeshUVFlip::flipHorizontal)
        .Field("_flipVertical", &UIMeshUVFlip::flipVertical);
}

void UIMeshVertexFlip::FlipVertexPosition(engine::UIVertex& vertex, glm::vec2 size, glm::vec2 pivot, bool horizontal,
                                          bool vertical) {
    // FlipPosition divides by the size, so an axis of zero size is left alone. With size 200 and
    // pivot 0.25 the rect runs from -50 to 150, and -50 becomes (1 + 0.25 - 0.5) * 200 = 150.
    if (horizontal && size.x != 0) vertex.position.x = FlipPosition(vertex.position.x, size.x, pivot.x);
    if (vertical && size.y != 0) vertex.position.y = FlipPosition(vertex.position.y, size.y, pivot.y);
}

void UIMeshVertexFlip::FlipVertexPositionInVertexHelper(engine::VertexHelper& mesh, glm::vec2 size, glm::vec2 pivot,
                                                        bool horizontal, bool vertical) {
    engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        FlipVertexPosition(vertex, size, pivot, horizontal, vertical);
        mesh.SetUIVertex(vertex, i);
    }
}

void UIMeshVertexFlip::ModifyMesh(engine::VertexHelper& mesh) {
    if (!flipHorizontal && !flipVertical) return;
    // The mirror line depends on the rect's size and pivot, so without a RectTransform the mesh
    // stays as it is.
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    FlipVertexPositionInVertexHelper(mesh, rect->rect().size(), rect->pivot(), flipHorizontal, flipVertical);
}

void UIMeshVertexFlip::Describe(engine::TypeBuilder<UIMeshVertexFlip>& type) {
    type.Base<engine::BaseMeshEffect>()
        .Field("_flipHorizontal", &UIMeshVertexFlip::flipHorizontal)
        .Field("_flipVertical", &UIMeshVertexFlip::flipVertical);
}

}  // namespace mv8k::uikit
