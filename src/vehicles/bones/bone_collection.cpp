/*
 * Keeps transforms in a map keyed by a 32-bit number made from a name, so adding and looking up by
 * name go through the same key provider. Bones come in singly or by a walk through a hierarchy. A
 * lookup gives null for an unknown key.
 */
#include "vehicles/bones/bone_collection.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace mv8k::vehicles {

using engine::Transform;

BoneCollection::BoneCollection(bool ignoreCase)
    : _keyProvider([ignoreCase](std::string_view name) { return GetKeyFromName(name, ignoreCase); }) {}

BoneCollection::BoneCollection(KeyProvider keyProvider) : _keyProvider(std::move(keyProvider)) {}

uint32_t BoneCollection::GetKeyFromName(std::string_view name, bool ignoreCase) {
    uint32_t hash = 2166136261u;  // FNV-1a over the (folded) bytes
    for (char c : name) {
        // Only ASCII letters are folded: with ignoreCase "Wheel" and "wheel" share a key, and
        // other bytes stay as they are.
        if (ignoreCase && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return hash;
}

uint32_t BoneCollection::GetKey(std::string_view name) const {
    return _keyProvider ? _keyProvider(name) : GetKeyFromName(name, false);
}

void BoneCollection::AddBonesFromTransform(Transform& transform, bool includeInactive, bool replace) {
    // Returning here skips the whole branch, since children of an inactive object are inactive
    // too.
    if (!includeInactive && !transform.sceneObject().activeInHierarchy()) return;
    AddBone(transform, replace);
    for (Transform* child : transform.children()) AddBonesFromTransform(*child, includeInactive, replace);
}

bool BoneCollection::AddBone(Transform& bone, bool replace) {
    return AddBone(bone, bone.sceneObject().name(), replace);
}

bool BoneCollection::AddBone(Transform& bone, std::string_view name, bool replace) {
    const uint32_t key = GetKey(name);
    // Without replace the first bone keeps the key; with it the last one added wins.
    if (!replace && _bones.contains(key)) {
        engine::Log::Warning("Duplicate bone name \"{0}\"", std::string(name));
        return false;
    }
    _bones[key] = &bone;
    return true;
}

Transform* BoneCollection::GetBone(std::string_view name) const {
    return GetBone(GetKey(name));
}

Transform* BoneCollection::GetBone(uint32_t key) const {
    const auto found = _bones.find(key);
    return found == _bones.end() ? nullptr : found->second.TryGet();
}

}  // namespace mv8k::vehicles
