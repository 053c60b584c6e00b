/*
 * Builds a plain rectangle for a zero radius, or one with arc corners for a positive radius. The
 * rounded shape has the centre at vertex 0, the four corner centres at 1 to 4 and the arc points
 * after them. Calculate makes the corners, adds the vertices while recording their indices, and
 * only then calls DrawCorner, which reads those indices. GetUV relies on the same layout.
 */
#include "uikit/polygons/square_ui_polygon_provider.h"

#include <cmath>

#include "engine/core/type_builder.h"

namespace mv8k::uikit {

SquareUIPolygonProvider::Corner SquareUIPolygonProvider::MakeCorner(glm::vec2 center, float startAngle) {
    Corner corner;
    corner.center = center;
    const float step = 360.0f / static_cast<float>(_roundVerticlesTrue);
    // The loop includes both ends of the quarter turn: 2 extra points give a step of 360 / 12 = 30
    // degrees and 4 points, at 0, 30, 60 and 90 from the start.
    for (int i = 0; i <= roundVerticles + 1; ++i) {
        const float a = (startAngle + step * static_cast<float>(i)) * 0.017453292f;
        corner.points.push_back(center + roundRadius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return corner;
}

void SquareUIPolygonProvider::DrawCorner(int i) {
    const std::vector<Corner>& all = *_corners;
    const int next = i == 3 ? 0 : i + 1;
    const int ci = i + 1, cn = next + 1;
    const Corner& corner = all[static_cast<std::size_t>(i)];
    // Covers the share of corner i: a piece of the middle, two triangles for the edge strip
    // towards the next corner, then the arc's fan. Corners run clockwise but arcs
    // counter-clockwise, so the first point of this arc faces the last point of the next one
    // across the strip.
    AddTriangle({0, ci, cn});
    AddTriangle({corner.firstPointIndex(), all[static_cast<std::size_t>(next)].lastPointIndex(), cn});
    AddTriangle({corner.firstPointIndex(), cn, ci});
    // Walks the arc backwards to keep the fan clockwise. Stopping at 1 also keeps the unsigned j -
    // 1 from wrapping.
    for (std::size_t j = corner.pointsIndexes.size() - 1; j >= 1; --j)
        AddTriangle({ci, corner.pointsIndexes[j], corner.pointsIndexes[j - 1]});
}

void SquareUIPolygonProvider::Calculate() {
    _roundVerticlesTrue = 4 * roundVerticles + 4;
    roundRadius = std::max(roundRadius, 0.0f);
    const glm::vec2 b = originalBounds();
    const float w = b.x, h = b.y, r = roundRadius;
    if (r == 0) {
        const glm::vec2 square[] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
        SetVertices(square);
        TriangulateSelf();
        return;
    }
    if (roundVerticles < 0) roundVerticles = 0;  // a negative count would leave a corner without points
    // Computed again after the correction: a count of -1 gave 0 above, and MakeCorner divides by
    // this value.
    _roundVerticlesTrue = 4 * roundVerticles + 4;
    _corners.emplace();
    // The order top left, top right, bottom right, bottom left is what DrawCorner takes as "next";
    // each start angle begins that corner's outward quarter.
    _corners->push_back(MakeCorner({r - w / 2, h / 2 - r}, 90));
    _corners->push_back(MakeCorner({w / 2 - r, h / 2 - r}, 0));
    _corners->push_back(MakeCorner({w / 2 - r, r - h / 2}, 270));
    _corners->push_back(MakeCorner({r - w / 2, r - h / 2}, 180));
    ClearVertices();
    AddVertex({0, 0});
    for (const Corner& corner : *_corners) AddVertex(corner.center);
    for (Corner& corner : *_corners)
        for (glm::vec2 point : corner.points) {
            corner.pointsIndexes.push_back(static_cast<int>(_vertices.size()));
            AddVertex(point);
        }
    ClearTriangles();
    for (int i = 0; i < 4; ++i) DrawCorner(i);
}

std::vector<glm::vec3> SquareUIPolygonProvider::outerCircuit() const {
    std::vector<glm::vec3> result;
    if (!_corners) return result;
    // Reversing each arc joins them into one clockwise loop: 180 to 90 degrees at the top left,
    // then 90 to 0 at the top right, and so on.
    for (const Corner& corner : *_corners)
        for (auto point = corner.points.rbegin(); point != corner.points.rend(); ++point)
            result.emplace_back(*point, 0.0f);
    return result;
}

glm::vec2 SquareUIPolygonProvider::GetUV(int index) const {
    if (index == 0) return {0, 0};
    const float x = index % 2 != 0 ? 0.0f : 1.0f;
    if (index <= 4) {
        const float height = originalBounds().y;
        // Height 100 and radius 20 give 0.8; a zero height must not reach the division.
        const float inner = height != 0 ? (height - roundRadius) / height : 0.0f;
        return {x, useCustomInnerUV ? customInnerUV : inner};
    }
    return {x, 1};
}

void SquareUIPolygonProvider::Describe(engine::TypeBuilder<SquareUIPolygonProvider>& type) {
    type.Base<CalculatedUIPolygonProvider>()
        .Field("_roundRadius", &SquareUIPolygonProvider::roundRadius)
        .Field("_roundVerticles", &SquareUIPolygonProvider::roundVerticles)
        .Field("_useCustomInnerUV", &SquareUIPolygonProvider::useCustomInnerUV)
        .Field("_customInnerUV", &SquareUIPolygonProvider::customInnerUV);
}

}  // namespace mv8k::uikit
