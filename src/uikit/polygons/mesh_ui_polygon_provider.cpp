/*
 * Supplies a mesh's vertices and triangles as a polygon sized to the rect. Calculate stores only
 * the scale; both lists are copied from the mesh at each call and are empty without one.
 */
#include "uikit/polygons/mesh_ui_polygon_provider.h"

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::uikit {

void MeshUIPolygonProvider::Calculate() {
    engine::RectTransform* rect = rectTransform();
    engine::Check(rect != nullptr, "The polygon {} needs a rect transform", sceneObject().name());
    const engine::Rect r = rect->rect();
    // One factor for all axes keeps the proportions: a 200 by 80 rect gives 80, so (0.5, 0.5, 0)
    // becomes (40, 40, 0).
    _scale = std::min(r.width, r.height);
}

std::vector<glm::vec3> MeshUIPolygonProvider::vertices() const {
    std::vector<glm::vec3> result;
    if (const engine::Mesh* source = mesh.TryGet())
        for (glm::vec3 v : source->vertices) result.push_back(v * _scale);
    return result;
}

std::vector<Triangle> MeshUIPolygonProvider::triangles() const {
    std::vector<Triangle> result;
    if (const engine::Mesh* source = mesh.TryGet()) {
        // Copied into a list of int, the form handed to GroupTriangles.
        const std::vector<int> indices(source->indices.begin(), source->indices.end());
        GroupTriangles(indices, result);
    }
    return result;
}

void MeshUIPolygonProvider::Describe(engine::TypeBuilder<MeshUIPolygonProvider>& type) {
    type.Base<DefaultUIPolygonProvider>().Field("_mesh", &MeshUIPolygonProvider::mesh);
}

}  // namespace mv8k::uikit
