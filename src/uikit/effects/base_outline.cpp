/*
 * Rebuilds a graphic's mesh with shifted copies under it. ModifyMesh takes the triangle stream,
 * asks the subclass for its units, runs ApplyShadow once per unit and writes the grown stream
 * back. Vertices that come earlier in the stream are drawn lower, so the order of units is the
 * order of layers.
 */
#include "uikit/effects/base_outline.h"

#include <cmath>
#include <numbers>

#include "engine/core/type_builder.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::uikit {

using engine::UIVertex;

void BaseOutline::SetUseGraphicAlpha(bool value) {
    _useGraphicAlpha = value;
    // The flag is read only while a mesh is being built, so without this the old alpha would stay
    // on screen.
    if (engine::Graphic* target = graphic()) target->SetVerticesDirty();
}

void BaseOutline::ApplyShadowZeroAlloc(std::vector<UIVertex>& vertices, engine::Color32 color, int start, int end,
                                       float x, float y) const {
    const std::size_t needed = vertices.size() + static_cast<std::size_t>(end - start);
    if (vertices.capacity() < needed) vertices.reserve(needed);
    for (int i = start; i < end; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Taken by value, because push_back may move the storage. The untouched copy goes to the
        // end and the original slot becomes the shadow.
        UIVertex vertex = vertices[index];
        vertices.push_back(vertex);
        vertex.position.x += x;
        vertex.position.y += y;
        engine::Color32 c = color;
        // Scales the unit's alpha by the vertex's: 128 and 128 give 16384 / 255, cut to 64. The
        // slot still holds the original colour, as it is overwritten only below.
        if (_useGraphicAlpha) c.a = static_cast<uint8_t>(color.a * vertices[index].color.a / 255);
        vertex.color = c;
        vertices[index] = vertex;
    }
}

void BaseOutline::ModifyMesh(engine::VertexHelper& mesh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> vertices = foundation::ListPool<UIVertex>::Get();
    mesh.GetUIVertexStream(vertices);
    // The list is a member reused between builds, so old units must go before the subclass appends
    // its own.
    _units.clear();
    GetOutlineUnits(_units);
    int start = 0, end = static_cast<int>(vertices.size());
    for (const OutlineUnit& unit : _units) {
        ApplyShadow(vertices, engine::Color32::From(unit.color), start, end, unit.offset.x, unit.offset.y);
        // Moves on to the clean copy just appended. With 6 vertices and 2 units, the first pass
        // shades 0 to 5, the second 6 to 11, and 12 to 17 stay as the unshifted mesh on top.
        start = end;
        end = static_cast<int>(vertices.size());
    }
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(vertices);
    // Hands the buffer back to the pool; it must not be used after the move.
    foundation::ListPool<UIVertex>::Release(std::move(vertices));
}

void BaseOutline::Describe(engine::TypeBuilder<BaseOutline>& type) {
    type.Base<engine::BaseMeshEffect>().Property("useGraphicAlpha", &BaseOutline::useGraphicAlpha,
                                                 &BaseOutline::SetUseGraphicAlpha);
}

void BaseOutline::OutlineUnit::Describe(engine::TypeBuilder<OutlineUnit>& type) {
    type.Field("color", &OutlineUnit::color).Field("offset", &OutlineUnit::offset);
}

void CustomOutline::Describe(engine::TypeBuilder<CustomOutline>& type) {
    type.Base<BaseOutline>().Field("_outlineUnits", &CustomOutline::outlineUnits);
}

void OutlineAndShadow::GetOutlineUnits(std::vector<OutlineUnit>& units) {
    constexpr float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < outlinePasses; ++i) {
        // Radii grow evenly up to outlineSize: size 1 with 2 passes gives 0.5 and then 1, so the
        // inner ring lies lowest.
        const float r = outlineSize * static_cast<float>(i + 1) / static_cast<float>(outlinePasses);
        for (int j = 0; j < outlineQaulity; ++j) {
            // The 45 is in radians.
            const float a =
                45 + baseOutlineAngle * pi / 180 + 2 * pi * static_cast<float>(j) / static_cast<float>(outlineQaulity);
            // Sine goes to x and cosine to y, so angles run clockwise from straight up.
            units.push_back({{}, outlineColor, {std::sin(a) * r, std::cos(a) * r}});
        }
    }
    for (int i = 0; i < shadowPasses; ++i) {
        // Three passes give 0, 0.5 and 1, which with the default offsets means (-1,-1), (0,-1) and
        // (1,-1). A single pass stays at the start offset, which also avoids dividing by zero.
        const float t = shadowPasses > 1 ? static_cast<float>(i) / static_cast<float>(shadowPasses - 1) : 0.0f;
        units.push_back({{}, shadowColor, startShadowOffset + (endShadowOffset - startShadowOffset) * t});
    }
}

void OutlineAndShadow::Describe(engine::TypeBuilder<OutlineAndShadow>& type) {
    type.Base<BaseOutline>()
        .Field("_outlineColor", &OutlineAndShadow::outlineColor)
        .Field("_outlineSize", &OutlineAndShadow::outlineSize)
        .Field("_outlinePasses", &OutlineAndShadow::outlinePasses)
        .Field("_outlineQaulity", &OutlineAndShadow::outlineQaulity)
        .Field("_baseOutlineAngle", &OutlineAndShadow::baseOutlineAngle)
        .Field("_shadowColor", &OutlineAndShadow::shadowColor)
        .Field("_startShadowOffset", &OutlineAndShadow::startShadowOffset)
        .Field("_endShadowOffset", &OutlineAndShadow::endShadowOffset)
        .Field("_shadowPasses", &OutlineAndShadow::shadowPasses);
}

}  // namespace mv8k::uikit
