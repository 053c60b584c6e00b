#include "foundation/utils/hierarchy_utils.h"

#include <vector>

#include "engine/scene/scene_object.h"

namespace mv8k::foundation::HierarchyUtils {

void SendHierarchyChange(engine::SceneObject& object) {
    std::vector<IHierarchyChangeHandler*> handlers;
    object.GetComponentsInChildren(handlers, true);
    for (IHierarchyChangeHandler* handler : handlers) {
        // A handler may destroy another at once; its memory stays until the end of the frame.
        const auto* component = dynamic_cast<const engine::EngineObject*>(handler);
        if (component && !component->isAlive()) continue;
        handler->OnHierarchyChanged();
    }
}

}  // namespace mv8k::foundation::HierarchyUtils
