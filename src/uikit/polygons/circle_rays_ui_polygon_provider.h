#pragma once

#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::uikit {

// Sun rays round the centre: triangles, or quads when their inner end has a width.
class CircleRaysUIPolygonProvider : public CalculatedUIPolygonProvider {
public:
    int rayCount = 16;
    float topWidth = 10;  // degrees across a ray's outer end
    engine::Color topColor{1, 1, 1, 1};
    float bottomWidth = 0;  // degrees across the inner end; above 0 makes quads
    float innerRadius = 0;
    engine::Color bottomColor{1, 1, 1, 1};
    float baseAngleOffset = 0;

    void Calculate() override;
    glm::vec2 GetUV(int index) const override;
    engine::Color GetColor(int index) override;

    static void Describe(engine::TypeBuilder<CircleRaysUIPolygonProvider>& type);

private:
    float _radius = 0;
    bool _isQuad = false;
    float _quadRatio = 0;
    int _vertexPerRay = 3;
};

}  // namespace mv8k::uikit
