/*
 * Changes the layer of a whole subtree, parent before children, and switches an object's own
 * active flag, reporting whether that flag had to change.
 */
#include "foundation/utils/scene_object_utils.h"

namespace mv8k::foundation::SceneObjectUtils {

void SetLayerInHierarchy(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayerInHierarchy(child->sceneObject(), layer);
}

bool ChangeActive(engine::SceneObject& object, bool active) {
    if (object.activeSelf() == active) return false;
    object.SetActive(active);
    return true;
}

}  // namespace mv8k::foundation::SceneObjectUtils
