#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine_object.h"
#include "engine/core/geometry.h"

namespace mv8k::engine {

namespace internal {
struct GpuMesh;
}

// Triangles with their vertex streams. Change the streams, then call MarkChanged (or RecalculateBounds), and
// the next draw uploads them again.
class Mesh : public EngineObject {
public:
    struct SubMesh {
        uint32_t indexStart = 0;
        uint32_t indexCount = 0;
    };

    Mesh();
    ~Mesh() override;

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;        // per vertex, empty for white
    std::vector<glm::ivec4> boneIndices;  // skinned meshes: four bones a vertex
    std::vector<glm::vec4> boneWeights;
    std::vector<glm::mat4> bindPoses;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: one sub-mesh of all indices

    // Empties every stream and the sub-meshes.
    void Clear();
    const Bounds& bounds() const { return _bounds; }
    void RecalculateBounds();
    void MarkChanged() { ++_version; }
    uint64_t version() const { return _version; }
    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(std::size_t index) const;
    bool isSkinned() const { return !boneWeights.empty(); }

    // The drawing side's copy of the mesh; created on first draw.
    internal::GpuMesh* gpu() const { return _gpu.get(); }
    void SetGpu(std::unique_ptr<internal::GpuMesh> gpu) const;

private:
    Bounds _bounds;
    uint64_t _version = 1;
    mutable std::unique_ptr<internal::GpuMesh> _gpu;
};

}  // namespace mv8k::engine
