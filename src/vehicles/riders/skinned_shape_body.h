#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Mesh;
struct ShapePart;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

// Shapes that move rigidly with one bone, given in that bone's own space.
struct BoneShapes {
    std::string bone;
    std::vector<std::shared_ptr<engine::ShapePart>> shapes;
    static void Describe(engine::TypeBuilder<BoneShapes>& type);
};

// A skinned body described as shapes on bones (a data asset); the mesh is built once and shared.
struct SkinnedShapeMesh {
    std::vector<std::shared_ptr<BoneShapes>> bones;

    // Each vertex is weighted wholly to its bone, with identity bind poses; the bone names in mesh order.
    engine::Mesh& GetMesh();
    std::vector<std::string> BoneNames() const;
    static void Describe(engine::TypeBuilder<SkinnedShapeMesh>& type);

private:
    engine::Handle<engine::Mesh> _mesh;
};

// Gives the skinned-mesh renderer on its object the mesh and bone names of `body` when it is created.
class SkinnedShapeBody : public engine::SceneBehaviour {
public:
    std::shared_ptr<SkinnedShapeMesh> body;

    void Apply();
    void OnCreated() override { Apply(); }
    static void Describe(engine::TypeBuilder<SkinnedShapeBody>& type);
};

}  // namespace mv8k::vehicles
