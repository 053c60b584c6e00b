#pragma once

#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/value.h"
#include "engine/scene/component.h"

namespace mv8k::engine {

class EngineObject;
class SceneObject;
class Transform;

// Source objects of a copy and their copies. References into the source become references to the copy.
class CloneMap {
public:
    void Add(const EngineObject& source, EngineObject& copy);
    // The copy of `source`, or nullptr when it lies outside what was copied.
    EngineObject* Find(const EngineObject& source) const;
    // `value` with every engine object of the source (in lists too) replaced by its copy.
    Value Remap(const Value& value) const;

private:
    std::unordered_map<int32_t, EngineObject*> _copies;  // by the source's instance id
};

// A component or data asset that copies state its registered fields do not hold. It runs on the copy after
// the registered fields are copied and the whole copy stands, before any created or enabled hook.
class CopyHook {
public:
    virtual ~CopyHook() = default;
    virtual void CopyFrom(const EngineObject& source, const CloneMap& map) = 0;
};

// A copy of the tree of `original`: objects with their names, tags, layers, activity, placement and
// components, every registered field copied. Components of unregistered types are left out (logged).
// The root's name gains "(Clone)". Without a parent the copy is a root of the active scene where the
// original stands in the world; under a parent it keeps the original's local placement, or its world
// placement when asked. Hooks of the copy run once it all stands.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                         Transform* parent = nullptr);
// A data asset (a registered engine object that is no scene object or component), field by field.
// A Fault when its type is not registered or cannot be made.
EngineObject& Instantiate(const EngineObject& asset);

namespace detail {
Component& CloneComponentTree(const Component& original, Transform* parent, bool worldPositionStays);
}

// The copy of a component's whole object; returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return static_cast<T&>(detail::CloneComponentTree(original, parent, worldPositionStays));
}

}  // namespace mv8k::engine
