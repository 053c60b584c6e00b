#include "engine/scene/scene_behaviour.h"

#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

void SceneBehaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneGraph::Instance().Sync(*this);
}

bool SceneBehaviour::isActiveAndEnabled() const {
    return _enabled && Component::isActiveAndEnabled();
}

void SceneBehaviour::OnDestroyObject() {
    SceneGraph::Instance().Retire(*this);
    Component::OnDestroyObject();
}

}  // namespace mv8k::engine
