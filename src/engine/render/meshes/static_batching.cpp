/*
 * Merges static meshes that share a material and settings into single batches. Combine first sorts
 * the suitable renderers into groups by Key, then bakes each group of two or more into one new
 * mesh and switches the originals off. Grouping is finished before the first batch is created, so
 * a call never takes in its own batches.
 */
#include "engine/render/meshes/static_batching.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/object_store.h"
#include "engine/render/meshes/shapes.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::StaticBatching {

namespace {
struct Key {
    const Material* material;
    int layer;
    bool castShadows;
    bool receiveShadows;
    int cell;
    auto operator<=>(const Key&) const = default;
};

// The stretch of track that a point along z lies in; one far out of any level, or not a number, falls in 0.
int CellOf(float z) {
    // floor, not a plain cast, so that z just below and just above 0 fall in different cells; a
    // cast would take both to 0.
    const float cell = std::floor(z / cellLength);
    return std::abs(cell) < 1e6f ? static_cast<int>(cell) : 0;
}
}  // namespace

int Combine(SceneObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    std::map<Key, std::vector<MeshRenderer*>> groups;
    for (MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->mesh();
        // Append carries over neither bone data nor sub-meshes, so only unskinned meshes with one
        // sub-mesh and one material qualify.
        if (!renderer->isStatic || !renderer->enabled || !mesh || mesh->isSkinned() || mesh->subMeshCount() != 1 ||
            renderer->sharedMaterials.size() != 1 || !renderer->sceneObject().activeInHierarchy())
            continue;
        const Key key{renderer->sharedMaterial().TryGet(), renderer->sceneObject().layer(), renderer->castShadows,
                      renderer->receiveShadows, CellOf(renderer->worldBounds().center.z)};
        groups[key].push_back(renderer);
    }
    int merged = 0;
    for (auto& [key, members] : groups) {
        if (members.size() < 2) continue;
        auto& batch = SceneObject::Create("Static batch", &root.transform());
        batch.transform().SetPositionAndRotation({}, glm::quat(1, 0, 0, 0));
        batch.transform().SetLocalScale({1, 1, 1});
        batch.SetLayer(key.layer);
        auto& mesh = ObjectStore::Instance().New<Mesh>();
        mesh.SetName("Static batch");
        // The batch sits at the world origin, so world placement is the offset of each part.
        const glm::mat4 toBatch = glm::inverse(batch.transform().localToWorldMatrix());
        for (MeshRenderer* member : members) {
            Shapes::Append(mesh, *member->mesh(), toBatch * member->transform().localToWorldMatrix());
            // Left on, the member would be drawn twice. Its vertices are now baked, so moving it
            // later does not move the batch.
            member->enabled = false;
        }
        batch.AddComponent<MeshFilter>().mesh = &mesh;
        auto& renderer = batch.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(members.front()->sharedMaterial());
        renderer.castShadows = key.castShadows;
        renderer.receiveShadows = key.receiveShadows;
        renderer.isStatic = true;
        // Counts renderers, not batches: groups of 3, 1 and 2 return 5.
        merged += static_cast<int>(members.size());
    }
    return merged;
}

}  // namespace mv8k::engine::StaticBatching
