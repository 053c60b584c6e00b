#pragma once

#include <memory>
#include <vector>

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class PhysicsWorld;

// Two layers whose colliders never touch.
struct LayerPair {
    int a = 0, b = 0;  // layer numbers, 0 to 31

    static void Describe(TypeBuilder<LayerPair>& type);
};

// The project's physics set-up, a data asset at `path`: which layers never touch each other.
struct PhysicsSettings {
    static constexpr const char* path = "settings/Physics";

    std::vector<std::shared_ptr<LayerPair>> ignoredLayerCollisions;

    // Marks every pair as ignoring each other; a pair outside the layer numbers is skipped.
    void Apply(PhysicsWorld& world) const;

    static void Describe(TypeBuilder<PhysicsSettings>& type);
};

}  // namespace mv8k::engine
