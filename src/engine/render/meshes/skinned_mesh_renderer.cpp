/*
 * Poses a skinned mesh from the transforms of its bones. BindBones resolves names to transforms;
 * BoneMatrices calls it on first use, then builds one matrix for each bone. worldBounds estimates
 * the room that the posed mesh takes.
 */
#include "engine/render/meshes/skinned_mesh_renderer.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

namespace {
// Depth first, starting with root itself: if two descendants share a name, the first one met wins.
Transform* FindDescendant(Transform& root, const std::string& name) {
    if (root.sceneObject().name() == name) return &root;
    for (Transform* child : root.children())
        if (Transform* found = FindDescendant(*child, name)) return found;
    return nullptr;
}
}  // namespace

void SkinnedMeshRenderer::BindBones() {
    Transform& root = rootBone ? *rootBone : transform();
    // Keeps one slot for each name, so a missing bone does not shift the indices that the mesh's
    // vertices use.
    bones.assign(boneNames.size(), nullptr);
    for (std::size_t i = 0; i < boneNames.size(); ++i) {
        bones[i] = FindDescendant(root, boneNames[i]);
        if (!bones[i])
            Log::Error(LogContext{this}, "Bone \"{0}\" is not under {1}", boneNames[i], root.sceneObject().name());
    }
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::BoneMatrices() {
    // Binds only while the list is empty, so a missing bone is not searched for and logged at each
    // draw. After a change of names or hierarchy, BindBones has to be called again.
    if (bones.empty() && !boneNames.empty()) BindBones();
    const Mesh* drawn = sharedMesh.TryGet();
    // An unset bone keeps the object's own matrix, so its vertices stay in the rest pose.
    _matrices.assign(bones.size(), transform().localToWorldMatrix());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Transform* bone = bones[i].TryGet();
        if (!bone) continue;
        const glm::mat4 bind = drawn && i < drawn->bindPoses.size() ? drawn->bindPoses[i] : glm::mat4(1);
        _matrices[i] = bone->localToWorldMatrix() * bind;
    }
    return _matrices;
}

Bounds SkinnedMeshRenderer::worldBounds() const {
    const Mesh* drawn = sharedMesh.TryGet();
    const Transform& root = rootBone ? *rootBone : transform();
    if (!drawn) return {root.position(), glm::vec3(0)};
    // The pose may stretch the mesh beyond its rest bounds: allow half its size again.
    Bounds bounds = TransformBounds(drawn->bounds(), root.localToWorldMatrix());
    bounds.extents *= 1.5f;
    return bounds;
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("boneNames", &SkinnedMeshRenderer::boneNames)
        .Method("BindBones", &SkinnedMeshRenderer::BindBones);
}

}  // namespace mv8k::engine
