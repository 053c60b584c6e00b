#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

// A mesh bent by a skeleton: vertex i follows the bones in mesh.boneIndices[i] by mesh.boneWeights[i].
// Bones are transforms, bound by name under the root bone (or under this object) when only names are given.
class SkinnedMeshRenderer : public Renderer {
public:
    Handle<Mesh> sharedMesh;
    Handle<Transform> rootBone;
    std::vector<std::string> boneNames;
    std::vector<Handle<Transform>> bones;

    // Finds each named bone among the descendants of the root bone; a missing one is logged and stays unset.
    void BindBones();
    // Bone world matrix times its bind pose, one a bone, for drawing.
    const std::vector<glm::mat4>& BoneMatrices();

    Bounds worldBounds() const override;
    const Mesh* mesh() const override { return sharedMesh.TryGet(); }

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

private:
    std::vector<glm::mat4> _matrices;
};

}  // namespace mv8k::engine
