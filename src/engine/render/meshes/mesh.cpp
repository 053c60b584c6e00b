/*
 * Empties a mesh, measures its bounds and resolves its sub-mesh ranges. Clear leaves the old
 * bounds in place, so a rebuild ends with RecalculateBounds.
 */
#include "engine/render/meshes/mesh.h"

#include "engine/render/internal/gl.h"

namespace mv8k::engine {

Mesh::Mesh() = default;
// Defined here because the header only forward-declares GpuMesh, and the unique_ptr needs the
// whole type to delete it.
Mesh::~Mesh() = default;

void Mesh::SetGpu(std::unique_ptr<internal::GpuMesh> gpu) const {
    _gpu = std::move(gpu);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    boneIndices.clear();
    boneWeights.clear();
    bindPoses.clear();
    indices.clear();
    subMeshes.clear();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        _bounds = {};
        return;
    }
    // Seeded with a vertex, not zero, so that a mesh away from the origin does not stretch to it.
    glm::vec3 low = vertices.front(), high = vertices.front();
    for (const glm::vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    _bounds = Bounds::FromMinMax(low, high);
    MarkChanged();
}

Mesh::SubMesh Mesh::GetSubMesh(std::size_t index) const {
    // With 36 indices and no sub-meshes, any index gives {0, 36}; otherwise an index beyond the
    // list gives the empty range {0, 0}.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return index < subMeshes.size() ? subMeshes[index] : SubMesh{};
}

}  // namespace mv8k::engine
