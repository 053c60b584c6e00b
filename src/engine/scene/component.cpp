#include "engine/scene/component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace mv8k::engine {

uint32_t detail::ComponentClassIndex(const std::type_info& type) {
    // Classes never go away, so the numbers outlive every boot of the game in the process.
    static std::unordered_map<std::type_index, uint32_t> indices;
    return indices.try_emplace(type, static_cast<uint32_t>(indices.size())).first->second;
}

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
