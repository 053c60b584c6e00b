#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/core/handle.h"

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

// Destruction at the end of the frame, or at once when forced.
void DestroySelf(engine::EngineObject& object, bool forceImmediate = false);

}  // namespace mv8k::foundation::EngineObjectUtils
