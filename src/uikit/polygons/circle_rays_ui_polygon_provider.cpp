/*
 * Builds separate rays round the centre and gives each vertex its texture coordinate and colour.
 * Calculate rebuilds the lists from the public settings and stores the layout, three or four
 * vertices per ray, which GetUV and GetColor then use to turn a vertex index into a place within
 * its ray. A new width or ray count therefore needs another Calculate before those two follow it.
 */
#include "uikit/polygons/circle_rays_ui_polygon_provider.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "foundation/utils/math_utils.h"

namespace mv8k::uikit {

using foundation::MathUtils::CalculateOffsetInCircle;

void CircleRaysUIPolygonProvider::Calculate() {
    ClearVertices();
    ClearTriangles();
    // Without rays both lists stay empty, since they were cleared first.
    if (rayCount <= 0) return;
    const glm::vec2 bounds = originalBounds();
    // The mean of the two half sides: bounds of 100 by 60 give 40.
    _radius = (bounds.x + bounds.y) * 0.25f;
    _isQuad = bottomWidth > 0;
    _vertexPerRay = _isQuad ? 4 : 3;
    const float arc = _radius * topWidth;
    // Inner arc length over outer arc length. Inner radius 10 with width 20 against radius 40 with
    // width 10 gives 200 / 400 = 0.5. The conditions keep a zero arc out of the division.
    _quadRatio =
        bottomWidth > 0 && _radius > 0 && arc != 0 ? std::clamp(innerRadius * bottomWidth / arc, 0.0f, 1.0f) : 0.0f;
    for (int k = 0; k < rayCount; ++k) {
        const float angle = baseAngleOffset + foundation::MathUtils::CalculateAngleInLoop(k, rayCount);
        const glm::vec2 topRight = CalculateOffsetInCircle(angle + topWidth / 2) * _radius;
        const glm::vec2 topLeft = CalculateOffsetInCircle(angle - topWidth / 2) * _radius;
        if (_isQuad) {
            AddVertex(CalculateOffsetInCircle(angle - bottomWidth / 2) * innerRadius);
            AddVertex(CalculateOffsetInCircle(angle + bottomWidth / 2) * innerRadius);
            AddVertex(topRight);
            AddVertex(topLeft);
            // Rays share no vertices, so ray k starts at 4 * k. GetUV and GetColor depend on the
            // order of the four calls above: inner pair first.
            const int p = 4 * k;
            AddTriangle({p, p + 1, p + 2});
            AddTriangle({p, p + 2, p + 3});
        } else {
            AddVertex(CalculateOffsetInCircle(angle) * innerRadius);
            AddVertex(topRight);
            AddVertex(topLeft);
            const int p = 3 * k;
            AddTriangle({p, p + 1, p + 2});
        }
    }
}

glm::vec2 CircleRaysUIPolygonProvider::GetUV(int index) const {
    const int j = index % _vertexPerRay;
    if (_isQuad) {
        switch (j) {
            // The inner edge narrows evenly about 0.5: a ratio of 0.5 gives u = 0.75 here and 0.25
            // for the next vertex, on the same sides as the outer 1 and 0.
            case 0: return {0.5f + _quadRatio * 0.5f, 0};
            case 1: return {0.5f - _quadRatio * 0.5f, 0};
            case 2: return {0, 1};
            default: return {1, 1};
        }
    }
    switch (j) {
        case 0: return {0.5f, 0};
        case 1: return {0, 1};
        default: return {1, 1};
    }
}

engine::Color CircleRaysUIPolygonProvider::GetColor(int index) {
    const int j = index % _vertexPerRay;
    return j < (_isQuad ? 2 : 1) ? bottomColor : topColor;
}

void CircleRaysUIPolygonProvider::Describe(engine::TypeBuilder<CircleRaysUIPolygonProvider>& type) {
    type.Base<CalculatedUIPolygonProvider>()
        .Field("_rayCount", &CircleRaysUIPolygonProvider::rayCount)
        .Field("_topWidth", &CircleRaysUIPolygonProvider::topWidth)
        .Field("_topColor", &CircleRaysUIPolygonProvider::topColor)
        .Field("_bottomWidth", &CircleRaysUIPolygonProvider::bottomWidth)
        .Field("_innerRadius", &CircleRaysUIPolygonProvider::innerRadius)
        .Field("_bottomColor", &CircleRaysUIPolygonProvider::bottomColor)
        .Field("_baseAngleOffset", &CircleRaysUIPolygonProvider::baseAngleOffset);
}

}  // namespace mv8k::uikit
