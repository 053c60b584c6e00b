#pragma once

#include <optional>

#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::uikit {

// A rectangle over the bounds, its corners rounded by quarter arcs when it has a radius.
class SquareUIPolygonProvider : public CalculatedUIPolygonProvider {
public:
    struct Corner {
        glm::vec2 center{0};
        std::vector<glm::vec2> points;  // the arc in generation order
        std::vector<int> pointsIndexes;
        glm::vec2 first() const { return points.front(); }
        glm::vec2 last() const { return points.back(); }
        int firstPointIndex() const { return pointsIndexes.front(); }
        int lastPointIndex() const { return pointsIndexes.back(); }
    };

    float roundRadius = 0;   // negative becomes 0 at a rebuild
    int roundVerticles = 0;  // extra points per corner arc
    bool useCustomInnerUV = false;
    float customInnerUV = 0;

    void Calculate() override;
    std::vector<glm::vec3> outerCircuit() const override;
    glm::vec2 GetUV(int index) const override;
    float leftSlicedBound() const override { return roundRadius; }
    float rightSlicedBound() const override { return roundRadius; }
    float topSlicedBound() const override { return roundRadius; }
    float bottomSlicedBound() const override { return roundRadius; }
    // The corners of the last rounded calculation.
    const std::optional<std::vector<Corner>>& corners() const { return _corners; }

    static void Describe(engine::TypeBuilder<SquareUIPolygonProvider>& type);

private:
    Corner MakeCorner(glm::vec2 center, float startAngle);
    void DrawCorner(int i);

    std::optional<std::vector<Corner>> _corners;
    int _roundVerticlesTrue = 0;
};

}  // namespace mv8k::uikit
