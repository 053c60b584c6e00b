#pragma once

#include "engine/core/handle.h"
#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::engine {
class Mesh;
}

namespace mv8k::uikit {

// Draws a mesh asset's triangles, scaled by the smaller side of the rect; disabled while no mesh is set.
class MeshUIPolygonProvider : public DefaultUIPolygonProvider {
public:
    engine::Handle<engine::Mesh> mesh;

    bool isProviderEnabled() const override { return mesh.TryGet() != nullptr; }
    void Calculate() override;
    std::vector<glm::vec3> vertices() const override;
    std::vector<Triangle> triangles() const override;
    float scale() const { return _scale; }

    static void Describe(engine::TypeBuilder<MeshUIPolygonProvider>& type);

private:
    float _scale = 1;
};

}  // namespace mv8k::uikit
