/*
 * Declares the rider skin that carries the suit's mesh and lets callers look up skeleton bones by
 * name. SetData makes the skin, while GetBone and GetBones read the bone collection that it, or
 * UpdateBones, has filled.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/bones/bone_collection.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::engine {
class SkinnedMeshRenderer;
}

namespace mv8k::vehicles {

struct CharacterInfo;

// Replaces the template's meshes by the one skinned mesh of the rider's suit, in the material of its style.
class SuitCharacterSkin : public engine::SceneBehaviour, public ICharacterSkin {
public:
    std::shared_ptr<CharacterInfo> info() const { return _info; }

    engine::SceneObject& skinObject() override { return sceneObject(); }
    engine::Transform& skinTransform() override { return transform(); }
    void SetData(std::shared_ptr<CharacterData> data) override;
    void UpdateBones();
    engine::Transform* GetBone(const std::string& name) const { return _boneCollection.GetBone(name); }
    std::vector<engine::Transform*> GetBones(const std::vector<std::string>& names) const;
    const std::vector<engine::Handle<engine::SkinnedMeshRenderer>>& skins() const { return _skins; }

    static void Describe(engine::TypeBuilder<SuitCharacterSkin>& type);

private:
    void Initialize();
    void RemoveSkins();
    void BuildSkin();

    engine::Handle<engine::Transform> _root;
    // Picks the suit's template in BuildSkin, as _materialKey picks the style's material.
    std::string _skinKey = "Skin";
    std::string _materialKey = "Material";
    std::shared_ptr<CharacterInfo> _info;
    std::shared_ptr<CharacterData> _characterData;
    BoneCollection _boneCollection{false};
    // First the renderers found by Initialize, after that at most the one skin made by BuildSkin;
    // handles, as the objects may be destroyed elsewhere.
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> _skins;
    // Keeps SetData from gathering the template's renderers more than once.
    bool _isInitialized = false;
};

}  // namespace mv8k::vehicles
