#pragma once

#include <concepts>

#include "engine/scene/scene_object.h"
#include "foundation/scene/component_utils.h"

namespace mv8k::foundation::SceneObjectUtils {

// The object's live T; when there is none and `add` is set, a new one (T must then be a component class).
template <class T>
T* GetComponent(engine::SceneObject& object, bool add) {
    if (T* found = object.GetComponent<T>()) return found;
    if constexpr (std::derived_from<T, engine::Component> && std::default_initializable<T>) {
        if (add) return &object.AddComponent<T>();
    } else {
        engine::Check(!add, "Only a component class can be added");
    }
    return nullptr;
}

// The first live T on the object or an ancestor, active or not.
template <class T>
T* GetParentComponent(const engine::SceneObject& object) {
    for (const engine::Transform* node = &object.transform(); node; node = node->parent())
        if (T* found = node->sceneObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GetComponentInParent(const engine::SceneObject& object, bool includeInactive = false) {
    return ComponentUtils::GetComponentInParent<T>(object.transform(), includeInactive);
}

// The layer of the object and of every descendant.
void SetLayerInHierarchy(engine::SceneObject& object, int layer);

// A copy of `source` as the last child of `parent`, keeping the source's local placement.
engine::SceneObject& CloneTo(const engine::SceneObject& source, engine::Transform& parent);

// Sets the object's own active flag when it differs from `active`; true when it changed.
bool ChangeActive(engine::SceneObject& object, bool active);

}  // namespace mv8k::foundation::SceneObjectUtils
