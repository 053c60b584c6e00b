/*
 * Derives bounds and smooth normals from a mesh's vertices and indices, and owns its GPU data.
 * Both results are snapshots, to be computed again after the streams are edited.
 */
#include "engine/render/mesh.h"

#include "engine/render/internal/gl.h"

namespace mv8k::engine {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::SetGpu(std::unique_ptr<internal::GpuMesh> gpu) const {
    _gpu = std::move(gpu);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        _bounds = {};
        return;
    }
    glm::vec3 low = vertices.front(), high = vertices.front();
    for (const glm::vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    _bounds = Bounds::FromMinMax(low, high);
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0));
    // Writing the bound as i + 2 leaves out an incomplete last triangle and cannot wrap below zero
    // on an empty list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Area-weighted: the cross product's length is twice the triangle's area.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex of no triangle, or one whose faces cancel out, has no direction to normalise
        // and points up.
        normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

Mesh::SubMesh Mesh::GetSubMesh(std::size_t index) const {
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return index < subMeshes.size() ? subMeshes[index] : SubMesh{};
}

}  // namespace mv8k::engine
