#pragma once

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::foundation {

// A component that refreshes itself when its place in the scene tree changes.
class IHierarchyChangeHandler {
public:
    virtual ~IHierarchyChangeHandler() = default;
    virtual void OnHierarchyChanged() = 0;
};

namespace HierarchyUtils {

// Calls OnHierarchyChanged on every handler of the object and its descendants, inactive ones included:
// the object first, then depth first.
void SendHierarchyChange(engine::SceneObject& object);

}  // namespace HierarchyUtils

}  // namespace mv8k::foundation
