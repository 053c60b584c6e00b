#pragma once

#include "engine/scene/scene_object.h"

namespace mv8k::foundation::ComponentUtils {

// The first component that is a T on the component's object or an ancestor. Without `includeInactive`
// only active objects count; with it every object does, and a component being destroyed still counts.
template <class T>
T* GetComponentInParent(const engine::Component& component, bool includeInactive = false) {
    if (!includeInactive) return component.sceneObject().GetComponentInParent<T>(false);
    for (const engine::Transform* node = &component.transform(); node; node = node->parent())
        for (engine::Component* candidate : node->sceneObject().components())
            if (auto* found = dynamic_cast<T*>(candidate)) return found;
    return nullptr;
}

// Destroys the component's scene object at the end of the frame; with `detach` it leaves its parent at once,
// keeping its world placement.
void DestroySceneObject(engine::Component& component, bool detach = true);

}  // namespace mv8k::foundation::ComponentUtils
