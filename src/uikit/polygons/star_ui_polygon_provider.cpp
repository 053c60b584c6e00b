/*
 * Builds a star as a fan round a centre vertex, with rim points that alternate between two radii.
 * Calculate corrects the settings, places the points and reuses the circle's AddFullFan for the
 * triangles.
 */
#include "uikit/polygons/star_ui_polygon_provider.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "uikit/polygons/circle_ui_polygon_provider.h"

namespace mv8k::uikit {

void StarUIPolygonProvider::Calculate() {
    if (pikesCount < 3) {
        pikesCount = 3;  // this rebuild keeps the last lists
        return;
    }
    _vertexCount = 2 * pikesCount;
    const glm::vec2 bounds = originalBounds();
    _radius = (bounds.x < bounds.y ? bounds.x : bounds.y) * 0.5f;
    _angleStep = 360.0f / static_cast<float>(_vertexCount);
    // The corrected value is written back to the setting: with a radius of 50, an inner radius of
    // 60 becomes 45 and stays so for later rebuilds while it still fits.
    if (!(innerRadius > 0 && innerRadius < _radius)) innerRadius = 0.9f * _radius;
    ClearVertices();
    AddVertex({0, 0});
    for (int i = 0; i < _vertexCount; ++i) {
        // The first rim point is an inner one: with 5 pikes and an offset of 90 it lies at 90
        // degrees, and the first tip at 126.
        const float r = (i + 1) % 2 == 0 ? _radius : innerRadius;
        const float a = (anguilarOffset + _angleStep * static_cast<float>(i)) * 0.017453292f;
        AddVertex({std::cos(a) * r, std::sin(a) * r});
    }
    ClearTriangles();
    AddFullFan(_triangles, _vertexCount);
}

glm::vec2 StarUIPolygonProvider::GetUV(int index) const {
    if (index == 0) return {0.5f, 0};
    // Odd indices are inner points and even ones tips, matching the order in Calculate.
    return index % 2 != 0 ? glm::vec2(0, 1) : glm::vec2(1, 1);
}

void StarUIPolygonProvider::Describe(engine::TypeBuilder<StarUIPolygonProvider>& type) {
    type.Base<CalculatedUIPolygonProvider>()
        .Field("_pikesCount", &StarUIPolygonProvider::pikesCount)
        .Field("_anguilarOffset", &StarUIPolygonProvider::anguilarOffset)
        .Field("_innerRadius", &StarUIPolygonProvider::innerRadius);
}

}  // namespace mv8k::uikit
