/*
 * Optionally unparents the component's object, then queues the whole object, not just the
 * component, for destruction.
 */
#include "foundation/scene/component_utils.h"

#include "engine/core/object_store.h"

namespace mv8k::foundation::ComponentUtils {

void DestroySceneObject(engine::Component& component, bool detach) {
    if (detach) component.transform().SetParent(nullptr, true);
    engine::ObjectStore::Instance().Destroy(component.sceneObject());
}

}  // namespace mv8k::foundation::ComponentUtils
