/*
 * Changes the layer of a whole subtree by recursion, clones under a parent, and switches an
 * object's active flag while reporting whether it moved.
 */
#include "foundation/scene/scene_object_utils.h"

#include "engine/scene/clone.h"

namespace mv8k::foundation::SceneObjectUtils {

void SetLayerInHierarchy(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayerInHierarchy(child->sceneObject(), layer);
}

engine::SceneObject& CloneTo(const engine::SceneObject& source, engine::Transform& parent) {
    return engine::Instantiate(source, &parent, false);
}

bool ChangeActive(engine::SceneObject& object, bool active) {
    // This compares the object's own flag, so the result can be true even if an inactive ancestor
    // keeps the object inactive.
    if (object.activeSelf() == active) return false;
    object.SetActive(active);
    return true;
}

}  // namespace mv8k::foundation::SceneObjectUtils
