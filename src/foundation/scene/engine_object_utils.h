#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"

namespace mv8k::foundation::EngineObjectUtils {

// The liveness tests of references that may name destroyed engine objects. They never fail.

// A reference is present and names a real engine object, alive or destroyed.
template <class T>
bool IsAssigned(const engine::Handle<T>& object) {
    return object.isAssigned();
}
template <class T>
bool IsDestroyed(const engine::Handle<T>& object) {
    return object.isAssigned() && object.isDestroyed();
}
template <class T>
bool IsAlive(const engine::Handle<T>& object) {
    return object.isAssigned() && object.isAlive();
}

// True for an absent reference and for a destroyed engine object; a present object of any other kind is
// never null.
template <class T>
bool IsNull(const engine::Handle<T>& object) {
    return !object.isAssigned() || object.isDestroyed();
}
template <class T>
bool IsNull(const T* object) {
    if (object == nullptr) return true;
    if constexpr (std::derived_from<T, engine::EngineObject>)
        return object->instanceId() != 0 && !object->isAlive();
    else
        return false;
}
template <class T>
bool IsNull(const std::shared_ptr<T>& object) {
    return IsNull(object.get());
}

// A new copy of a scene object, a component (with its whole object) or a data asset.
template <class T>
requires std::derived_from<T, engine::EngineObject> T& Clone(const T& source) {
    if constexpr (std::derived_from<T, engine::SceneObject> || std::derived_from<T, engine::Component>)
        return engine::Instantiate(source);
    else
        return dynamic_cast<T&>(engine::Instantiate(static_cast<const engine::EngineObject&>(source)));
}
// A copy placed at a world position and rotation.
inline engine::SceneObject& Clone(const engine::SceneObject& source, glm::vec3 position, glm::quat rotation) {
    return engine::Instantiate(source, position, rotation);
}
template <class T>
requires std::derived_from<T, engine::Component> T& Clone(const T& source, glm::vec3 position, glm::quat rotation) {
    T& copy = engine::Instantiate(source);
    copy.transform().SetPositionAndRotation(position, rotation);
    return copy;
}

// Destruction at the end of the frame, or at once when forced.
void DestroySelf(engine::EngineObject& object, bool forceImmediate = false);

}  // namespace mv8k::foundation::EngineObjectUtils
