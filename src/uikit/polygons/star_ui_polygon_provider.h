#pragma once

#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::uikit {

// A star of pikes round a centre vertex; rim points alternate between the inner and the outer radius.
class StarUIPolygonProvider : public CalculatedUIPolygonProvider {
public:
    int pikesCount = 0;  // at least 3 (corrected at a rebuild)
    float anguilarOffset = 90;
    float innerRadius = 0;  // inside 0..radius, else 0.9 of the radius (corrected at a rebuild)

    void Calculate() override;
    glm::vec2 GetUV(int index) const override;

    static void Describe(engine::TypeBuilder<StarUIPolygonProvider>& type);

private:
    int _vertexCount = 0;
    float _radius = 0, _angleStep = 0;
};

}  // namespace mv8k::uikit
