#include "foundation/scene/hierarchy_utils.h"

#include "engine/scene/scene_object.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::foundation::HierarchyUtils {

void SendHierarchyChange(engine::SceneObject& object) {
    auto lease = ListPoolUtils::Get<IHierarchyChangeHandler*>();
    object.GetComponentsInChildren(lease.list(), true);
    for (IHierarchyChangeHandler* handler : lease.list()) {
        // A handler may destroy another at once; its memory stays until the end of the frame.
        const auto* component = dynamic_cast<const engine::EngineObject*>(handler);
        if (component && !component->isAlive()) continue;
        handler->OnHierarchyChanged();
    }
}

}  // namespace mv8k::foundation::HierarchyUtils
