#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

struct CharacterInfo;
struct CharacterPartData;

// One mesh of a costume part: a template whose root carries a skinned-mesh renderer, and its material.
struct RenderItem {
    std::string mesh;  // template path
    engine::Handle<engine::Material> material;
    static void Describe(engine::TypeBuilder<RenderItem>& type);
};

// The "Mesh" sub-asset of a costume part.
struct CharacterPartRenderInfo {
    std::vector<std::shared_ptr<RenderItem>> renderItems;
    static void Describe(engine::TypeBuilder<CharacterPartRenderInfo>& type);
};

// A skinned mesh and its material, as designer data.
class SkinnedMeshReference : public engine::SceneBehaviour {
public:
    engine::Handle<engine::SkinnedMeshRenderer> mesh;
    engine::Handle<engine::Material> material;

    std::vector<std::string> GetBoneNames() const;
    std::string GetRootBoneName() const;
    engine::SkinnedMeshRenderer* CreateMesh() const;
    static void Describe(engine::TypeBuilder<SkinnedMeshReference>& type);
};

// Dresses a skeleton with one skinned mesh per costume part of the rider's data.
class CharacterSkin : public engine::SceneBehaviour, public ICharacterSkin {
public:
    engine::Transform* root() const { return _root.TryGet(); }
    std::shared_ptr<CharacterInfo> info() const { return _info; }

    engine::SceneObject& skinObject() override { return sceneObject(); }
    engine::Transform& skinTransform() override { return transform(); }
    // Stores the data only; the skin is built at start or by Rebuild.
    void SetData(std::shared_ptr<CharacterData> data) override { _characterData = std::move(data); }
    void Rebuild();
    const std::vector<engine::Handle<engine::SkinnedMeshRenderer>>& meshes() const { return _currentSkinRenderers; }

    static std::vector<std::string> GetBoneNames(const engine::SkinnedMeshRenderer& mesh);
    static std::string GetRootBoneName(const engine::SkinnedMeshRenderer& mesh);
    // A clone of the mesh's object that receives no shadows and wears `material`.
    static engine::SkinnedMeshRenderer& CreateMesh(const engine::SkinnedMeshRenderer& mesh,
                                                   engine::Handle<engine::Material> material);

    void OnCreated() override;
    void OnStart() override;
    static void Describe(engine::TypeBuilder<CharacterSkin>& type);

private:
    void BuildPart(const CharacterPartData& part);

    engine::Handle<engine::Transform> _root;
    std::shared_ptr<CharacterInfo> _info;  // the character this template belongs to
    std::shared_ptr<CharacterData> _characterData;
    std::unordered_map<std::string, engine::Handle<engine::Transform>> _bones;
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> _currentSkinRenderers;
};

// Binds a cloned mesh to a skeleton by name: its root bone and each bone named in `boneNames`, unset where
// `find` has none.
void BindSkinToSkeleton(engine::SkinnedMeshRenderer& mesh, const std::string& rootName,
                        const std::vector<std::string>& boneNames,
                        const std::function<engine::Transform*(const std::string&)>& find);

}  // namespace mv8k::vehicles
