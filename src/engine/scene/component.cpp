#include "engine/scene/component.h"

#include "engine/scene/scene_object.h"

namespace mv8k::engine {

Transform& Component::transform() const {
    return _owner->transform();
}

bool Component::isActiveAndEnabled() const {
    return _owner && _owner->activeInHierarchy();
}

void Component::OnDestroyObject() {
    if (_owner && !_owner->isDestroying()) _owner->ForgetComponent(*this);
}

}  // namespace mv8k::engine
