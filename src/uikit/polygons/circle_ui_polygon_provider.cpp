/*
 * Builds a circle as a centre vertex 0 and rim vertices 1 to n, either whole or cut off at a fill
 * angle. Calculate corrects the point count, derives radius and step, and only then generates
 * vertices, because GenerateVertices reads both fields. A partial fill keeps the whole rim in the
 * vertex list and limits the triangles instead.
 */
#include "uikit/polygons/circle_ui_polygon_provider.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "foundation/utils/math_utils.h"

namespace mv8k::uikit {

namespace {
constexpr float degToRad = 0.017453292f;
}

// The last triangle closes the ring: n = 4 gives (0,1,2), (0,2,3), (0,3,4), (0,4,1).
void AddFullFan(std::vector<Triangle>& triangles, int n) {
    for (int i = 1; i <= n; ++i) triangles.emplace_back(0, i, i < n ? i + 1 : 1);
}

glm::vec2 CircleUIPolygonProvider::GetPoint(float radius, float angle, bool mirrored) const {
    const float a = (anguilarOffset + angle) * degToRad;
    glm::vec2 point(std::cos(a) * radius, std::sin(a) * radius);
    // Flipping x turns the counter-clockwise run into a clockwise one. The start stays put only on
    // the vertical axis, as with an offset of 90; an offset of 0 would start at the left.
    if (mirrored) point.x = -point.x;
    return point;
}

void CircleUIPolygonProvider::GenerateVertices(bool mirrored) {
    ClearVertices();
    AddVertex({0, 0});
    for (int i = 0; i < vertexCount; ++i) AddVertex(GetPoint(_radius, _angleStep * static_cast<float>(i), mirrored));
}

void CircleUIPolygonProvider::Calculate() {
    if (vertexCount < 4) {
        vertexCount = 4;  // this rebuild keeps the last lists
        return;
    }
    // GetUV alternates by parity, so an even count also makes the last and first rim points
    // differ.
    if (!foundation::MathUtils::Even(vertexCount)) ++vertexCount;
    const int n = vertexCount;
    const glm::vec2 bounds = originalBounds();
    _radius = (bounds.x < bounds.y ? bounds.x : bounds.y) * 0.5f;
    _angleStep = 360.0f / static_cast<float>(n);
    _radialFillAngle = radialFillProgess * 360.0f;
    ClearTriangles();
    if (radialFillProgess >= 1) {
        GenerateVertices(false);
        AddFullFan(_triangles, n);
        return;
    }
    GenerateVertices(forwardRadialFill);
    // Vertex n + 1 lies exactly at the fill angle, usually between two rim points.
    AddVertex(GetPoint(_radius, _radialFillAngle, forwardRadialFill));
    // Example: n = 8 and a fill of 0.3 give a step of 45 and an angle of 108. Rim points 1 to 3
    // (0, 45, 90) lie before it, so i = 2 and 3 add whole slices and i = 4 joins point 3 to vertex
    // 9.
    for (int i = 1; i <= n; ++i) {
        if (_angleStep * static_cast<float>(i - 1) < _radialFillAngle) {
            // No later pass exists to add the closing piece, so the last rim point adds it along
            // with its own slice.
            if (i == n) {
                AddTriangle({0, n, n + 1});
                AddTriangle({0, n, n - 1});
            } else {
                AddTriangle({0, i, i - 1});
            }
        } else if (_angleStep * static_cast<float>(i - 2) < _radialFillAngle) {
            AddTriangle({0, i - 1, n + 1});
        }
    }
}

std::vector<glm::vec3> CircleUIPolygonProvider::outerCircuit() const {
    const std::vector<glm::vec3> all = vertices();
    // The empty case must go first, because SubArray would subtract 1 from a size of 0.
    return all.empty() ? all : SubArray(all, 1);
}

glm::vec2 CircleUIPolygonProvider::GetUV(int index) const {
    if (index == 0) return {0.5f, 0};
    return index % 2 != 0 ? glm::vec2(0, 1) : glm::vec2(1, 1);
}

void CircleUIPolygonProvider::Describe(engine::TypeBuilder<CircleUIPolygonProvider>& type) {
    type.Base<CalculatedUIPolygonProvider>()
        .Field("_vertexCount", &CircleUIPolygonProvider::vertexCount)
        .Field("_anguilarOffset", &CircleUIPolygonProvider::anguilarOffset)
        .Field("_saveUV", &CircleUIPolygonProvider::saveUV)
        .Field("_centerColor", &CircleUIPolygonProvider::centerColor)
        .Field("_edgeColor", &CircleUIPolygonProvider::edgeColor)
        .Field("_forwardRadialFill", &CircleUIPolygonProvider::forwardRadialFill)
        .Field("_radialFillProgess", &CircleUIPolygonProvider::radialFillProgess);
}

}  // namespace mv8k::uikit
