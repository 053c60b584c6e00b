/*
 * Swaps a rider's meshes for the single skinned mesh of a suit, bound to the skeleton that is
 * already in the scene. SetData drives it: the first call gathers the bones and the renderers
 * present, and each call then removes the listed meshes and builds anew. The bone collection and
 * the skin list are the shared state, so bones must be gathered before a skin is bound.
 */
#include "vehicles/riders/suit_character_skin.h"

#include "engine/assets/assets.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "vehicles/data/character_data.h"
#include "vehicles/riders/character_skin.h"
#include "vehicles/riders/rider_assets.h"

namespace mv8k::vehicles {

using engine::SkinnedMeshRenderer;
using engine::Transform;

// Refills the collection from nothing; with no root it stays empty. A skin that is already built
// is not bound again by this.
void SuitCharacterSkin::UpdateBones() {
    _boneCollection.Clear();
    if (Transform* root = _root.TryGet()) _boneCollection.AddBonesFromTransform(*root, true, false);
}

// Gives one entry per name in the same order, so result i belongs to names[i].
std::vector<Transform*> SuitCharacterSkin::GetBones(const std::vector<std::string>& names) const {
    std::vector<Transform*> bones;
    for (const std::string& name : names) bones.push_back(_boneCollection.GetBone(name));
    return bones;
}

void SuitCharacterSkin::Initialize() {
    UpdateBones();
    std::vector<SkinnedMeshRenderer*> found;
    sceneObject().GetComponentsInChildren(found, true);
    // The template's own renderers go on the list so that the first RemoveSkins takes them away
    // too.
    for (SkinnedMeshRenderer* renderer : found) _skins.emplace_back(renderer);
    _isInitialized = true;
}

void SuitCharacterSkin::RemoveSkins() {
    for (const auto& handle : _skins) {
        if (SkinnedMeshRenderer* renderer = handle.TryGet()) {
            // Detached before it is destroyed, and the whole object goes, not just its renderer.
            renderer->transform().SetParent(nullptr);
            engine::ObjectStore::Instance().DestroyImmediate(renderer->sceneObject());
        }
    }
    _skins.clear();
}

void SuitCharacterSkin::SetData(std::shared_ptr<CharacterData> data) {
    _characterData = std::move(data);
    if (!_isInitialized) Initialize();
    // Must follow Initialize, which fills the list, and precede BuildSkin, which adds the new skin
    // to it.
    RemoveSkins();
    BuildSkin();
}

void SuitCharacterSkin::BuildSkin() {
    // Without a suit, or a suit without a skin, the rider shows no mesh; a missing style keeps the skin's own.
    if (!_characterData || !_characterData->suitInfo) return;
    engine::SceneObject* made =
        engine::SceneContent::Instantiate(RiderAssets::TemplatePath(*_characterData->suitInfo, _skinKey), &transform());
    auto* skin = made ? made->GetComponent<SkinnedMeshRenderer>() : nullptr;
    if (!skin) {
        if (made) engine::ObjectStore::Instance().Destroy(*made);
        return;
    }
    BindSkinToSkeleton(*skin, CharacterSkin::GetRootBoneName(*skin), skin->boneNames,
                       [this](const std::string& name) { return _boneCollection.GetBone(name); });
    // A skin that names no root bone is bounded around the skeleton's root, so that it is drawn wherever
    // loose bones (a ragdoll's) carry it.
    if (!skin->rootBone) skin->rootBone = _root;
    if (const auto& style = _characterData->styleInfo) {
        // A material that does not load leaves the skin's own in place too.
        if (auto material = engine::Assets::Load<engine::Material>(RiderAssets::AssetPath(*style, _materialKey)))
            skin->SetSharedMaterial(material);
    }
    made->SetLayer(sceneObject().layer());
    // Listed so that the next SetData removes it.
    _skins.emplace_back(skin);
}

void SuitCharacterSkin::Describe(engine::TypeBuilder<SuitCharacterSkin>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_root", &SuitCharacterSkin::_root)
        .Field("_skinKey", &SuitCharacterSkin::_skinKey)
        .Field("_materialKey", &SuitCharacterSkin::_materialKey)
        .Field("info", &SuitCharacterSkin::_info)
        .Method("UpdateBones", &SuitCharacterSkin::UpdateBones);
}

}  // namespace mv8k::vehicles
