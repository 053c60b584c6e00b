/*
 * Dresses a skeleton in skinned meshes chosen by character data. OnCreated indexes the skeleton's
 * transforms by name, OnStart settles which data to use, and Rebuild removes the current meshes
 * and has BuildPart load and bind those of each part. The binding goes by bone name, so a mesh
 * made apart from the skeleton fits as long as the names agree. Rebuild relies on the index, so
 * OnCreated has to run first. SkinnedMeshReference offers the same name reading and a cloning
 * helper for a mesh that is set directly.
 */
#include "vehicles/riders/character_skin.h"

#include "engine/assets/assets.h"
#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "vehicles/data/character_data.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"

namespace mv8k::vehicles {

using engine::SkinnedMeshRenderer;
using engine::Transform;

void BindSkinToSkeleton(SkinnedMeshRenderer& mesh, const std::string& rootName,
                        const std::vector<std::string>& boneNames,
                        const std::function<Transform*(const std::string&)>& find) {
    mesh.rootBone = rootName.empty() ? nullptr : find(rootName);
    // The list passed in may be the mesh's own, as it is from BuildPart; assigning a vector to
    // itself leaves it unchanged.
    mesh.boneNames = boneNames;
    mesh.bones.clear();
    // Skin weights refer to bones by index, so a name that is not found still takes its slot. With
    // no "tail" in the skeleton, {"hip", "tail", "head"} becomes {hip, null, head}.
    for (const std::string& name : boneNames) mesh.bones.emplace_back(find(name));
}

void RenderItem::Describe(engine::TypeBuilder<RenderItem>& type) {
    type.Field("mesh", &RenderItem::mesh).Field("material", &RenderItem::material);
}

void CharacterPartRenderInfo::Describe(engine::TypeBuilder<CharacterPartRenderInfo>& type) {
    type.Field("renderItems", &CharacterPartRenderInfo::renderItems);
}

// Live bones take precedence, and the stored names serve only when there are none. A null bone
// gives an empty name, which keeps the later names at their index.
std::vector<std::string> CharacterSkin::GetBoneNames(const SkinnedMeshRenderer& mesh) {
    if (mesh.bones.empty()) return mesh.boneNames;
    std::vector<std::string> names;
    for (const auto& bone : mesh.bones) names.push_back(bone ? bone->sceneObject().name() : std::string());
    return names;
}

std::string CharacterSkin::GetRootBoneName(const SkinnedMeshRenderer& mesh) {
    const Transform* root = mesh.rootBone.TryGet();
    return root ? root->sceneObject().name() : std::string();
}

SkinnedMeshRenderer& CharacterSkin::CreateMesh(const SkinnedMeshRenderer& mesh,
                                               engine::Handle<engine::Material> material) {
    SkinnedMeshRenderer& clone = engine::Instantiate(mesh);
    // Set on the clone, so the mesh passed in keeps its own shadow setting and material.
    clone.receiveShadows = false;
    clone.SetSharedMaterial(std::move(material));
    return clone;
}

std::vector<std::string> SkinnedMeshReference::GetBoneNames() const {
    return mesh ? CharacterSkin::GetBoneNames(*mesh) : std::vector<std::string>{};
}
std::string SkinnedMeshReference::GetRootBoneName() const {
    return mesh ? CharacterSkin::GetRootBoneName(*mesh) : std::string();
}
SkinnedMeshRenderer* SkinnedMeshReference::CreateMesh() const {
    return mesh ? &CharacterSkin::CreateMesh(*mesh, material) : nullptr;
}
void SkinnedMeshReference::Describe(engine::TypeBuilder<SkinnedMeshReference>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("mesh", &SkinnedMeshReference::mesh)
        .Field("material", &SkinnedMeshReference::material);
}

void CharacterSkin::OnCreated() {
    _bones.clear();
    Transform* root = _root.TryGet();
    // Without a root the index stays empty, and meshes built later find none of their bones.
    if (!root) return;
    std::vector<Transform*> all;
    root->sceneObject().GetComponentsInChildren(all, true);
    for (Transform* bone : all) _bones[bone->sceneObject().name()] = bone;  // a later name replaces
}

void CharacterSkin::OnStart() {
    // Data that is already set wins over the default. With neither data nor _info, Rebuild just
    // clears the old meshes.
    if (!_characterData && _info) _characterData = CharacterUtils::CreateDefaultCharacterData(*_info);
    Rebuild();
}

void CharacterSkin::Rebuild() {
    for (const auto& handle : _currentSkinRenderers) {
        if (SkinnedMeshRenderer* renderer = handle.TryGet()) {
            // Detached first, so the old mesh is no longer a child of this object even if the
            // destruction takes effect later.
            renderer->transform().SetParent(nullptr);
            engine::ObjectStore::Instance().Destroy(renderer->sceneObject());
        }
    }
    _currentSkinRenderers.clear();
    if (!_characterData) return;
    for (const auto& part : _characterData->parts)
        if (part) BuildPart(*part);
}

void CharacterSkin::BuildPart(const CharacterPartData& part) {
    // An entry without a part, or a part without meshes, adds nothing.
    if (!part.partInfo) return;
    auto info = engine::Assets::Load<CharacterPartRenderInfo>(RiderAssets::AssetPath(*part.partInfo, "Mesh"));
    if (!info) return;
    // A name missing from the index and a bone that has since been destroyed both come out as
    // null.
    auto find = [this](const std::string& name) -> Transform* {
        const auto found = _bones.find(name);
        return found == _bones.end() ? nullptr : found->second.TryGet();
    };
    for (const auto& item : info->renderItems) {
        if (!item || item->mesh.empty()) continue;
        engine::SceneObject* made = engine::SceneContent::Instantiate(item->mesh, &transform());
        auto* source = made ? made->GetComponent<SkinnedMeshRenderer>() : nullptr;
        if (!source) {
            // An instance without a renderer on its top object would never enter
            // _currentSkinRenderers, and Rebuild could not remove it later, so it goes at once.
            if (made) engine::ObjectStore::Instance().Destroy(*made);
            continue;
        }
        source->receiveShadows = false;
        source->SetSharedMaterial(item->material);
        // The root bone's name is read before the call replaces rootBone with the skeleton's
        // transform. A renderer that arrives without a root bone gives an empty name and stays
        // without one.
        BindSkinToSkeleton(*source, GetRootBoneName(*source), source->boneNames, find);
        // The layer is copied when the mesh is built, so this code passes on a later change of
        // layer only at the next Rebuild.
        made->SetLayer(sceneObject().layer());
        _currentSkinRenderers.emplace_back(source);
    }
}

void CharacterSkin::Describe(engine::TypeBuilder<CharacterSkin>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_root", &CharacterSkin::_root)
        .Field("info", &CharacterSkin::_info)
        .Method("Rebuild", &CharacterSkin::Rebuild);
}

}  // namespace mv8k::vehicles
