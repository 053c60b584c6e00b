#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/core/handle.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::vehicles {

// Transforms by name. A name is stored under a 32-bit hash of it, with or without case; equal keys are one bone.
class BoneCollection {
public:
    using KeyProvider = std::function<uint32_t(std::string_view)>;

    explicit BoneCollection(bool ignoreCase = false);
    explicit BoneCollection(KeyProvider keyProvider);

    static uint32_t GetKeyFromName(std::string_view name, bool ignoreCase);
    uint32_t GetKey(std::string_view name) const;

    // The transform and everything below it, in hierarchy order.
    void AddBonesFromTransform(engine::Transform& transform, bool includeInactive, bool replace);
    bool AddBone(engine::Transform& bone, bool replace);
    // False, with the warning "Duplicate bone name", when the name is taken and `replace` is off.
    bool AddBone(engine::Transform& bone, std::string_view name, bool replace);
    engine::Transform* GetBone(std::string_view name) const;
    engine::Transform* GetBone(uint32_t key) const;
    void Clear() { _bones.clear(); }
    std::size_t size() const { return _bones.size(); }

private:
    std::unordered_map<uint32_t, engine::Handle<engine::Transform>> _bones;
    KeyProvider _keyProvider;
};

}  // namespace mv8k::vehicles
