/*
 * Turns shapes listed per bone into one skinned mesh and hands it to the renderer on the same
 * object. A bone's position in `bones` ties everything together: it is the bone index in the
 * vertices, the slot in the bind poses and the place in the name list, so these must keep the same
 * order and length.
 */
#include "vehicles/riders/skinned_shape_body.h"

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/shape_mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace mv8k::vehicles {

void BoneShapes::Describe(engine::TypeBuilder<BoneShapes>& type) {
    type.Field("bone", &BoneShapes::bone).Field("shapes", &BoneShapes::shapes);
}

engine::Mesh& SkinnedShapeMesh::GetMesh() {
    // Once built, the mesh is returned as it is; later edits to `bones` do not reach it while it
    // lives.
    if (engine::Mesh* built = _mesh.TryGet()) return *built;
    auto& store = engine::ObjectStore::Instance();
    engine::Mesh& mesh = store.New<engine::Mesh>();
    mesh.SetName("SkinnedShapeMesh");
    engine::Mesh& piece = store.New<engine::Mesh>();
    for (std::size_t b = 0; b < bones.size(); ++b) {
        // A null entry adds no vertices but keeps its slot: with A, null, B, the vertices of B
        // still carry index 2, matching BoneNames, which gives an empty name for slot 1.
        if (!bones[b]) continue;
        engine::ShapeMesh shapes;
        shapes.parts = bones[b]->shapes;
        piece.vertices.clear();
        piece.normals.clear();
        piece.colors.clear();
        piece.indices.clear();
        shapes.Build(piece);
        // Taken before the piece is appended, because its indices start at 0. After 24 vertices,
        // index 2 of the next piece becomes 26.
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (std::size_t v = 0; v < piece.vertices.size(); ++v) {
            mesh.vertices.push_back(piece.vertices[v]);
            // Missing normals and colors are filled in, so both arrays stay as long as the vertex
            // array.
            mesh.normals.push_back(v < piece.normals.size() ? piece.normals[v] : glm::vec3(0, 1, 0));
            mesh.colors.push_back(v < piece.colors.size() ? piece.colors[v] : glm::vec4(1));
            mesh.boneIndices.emplace_back(static_cast<int>(b), 0, 0, 0);
            mesh.boneWeights.emplace_back(1, 0, 0, 0);
        }
        for (uint32_t index : piece.indices) mesh.indices.push_back(base + index);
    }
    store.DestroyImmediate(piece);
    mesh.bindPoses.assign(bones.size(), glm::mat4(1));
    mesh.RecalculateBounds();
    mesh.MarkChanged();
    _mesh = &mesh;
    return mesh;
}

std::vector<std::string> SkinnedShapeMesh::BoneNames() const {
    std::vector<std::string> names;
    for (const auto& bone : bones) names.push_back(bone ? bone->bone : std::string());
    return names;
}

void SkinnedShapeMesh::Describe(engine::TypeBuilder<SkinnedShapeMesh>& type) {
    type.Field("bones", &SkinnedShapeMesh::bones);
}

void SkinnedShapeBody::Apply() {
    auto* renderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || !body) return;
    renderer->sharedMesh = &body->GetMesh();
    renderer->boneNames = body->BoneNames();
}

void SkinnedShapeBody::Describe(engine::TypeBuilder<SkinnedShapeBody>& type) {
    type.Base<engine::SceneBehaviour>().Field("body", &SkinnedShapeBody::body);
}

}  // namespace mv8k::vehicles
