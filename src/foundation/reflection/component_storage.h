#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/type.h"
#include "foundation/reflection/reflection_utils.h"

namespace mv8k::foundation {

// Components of a common base T, searched by type. A storage made without components reads as empty.
template <class T = engine::EngineObject>
class ComponentStorage {
public:
    ComponentStorage() = default;
    explicit ComponentStorage(std::vector<engine::Handle<T>> components) : _components(std::move(components)) {}

    // The first component, in order, whose own type is `type` or derives from it; an unset handle when none
    // is. A destroyed component on the way is a Fault.
    engine::Handle<T> Get(const engine::Type& type) const {
        for (const auto& component : _components) {
            const T& object = component.Get();
            if (ReflectionUtils::CanConvert(engine::FindTypeOf(typeid(object)), type)) return component;
        }
        return {};
    }
    const std::vector<engine::Handle<T>>& components() const { return _components; }

private:
    std::vector<engine::Handle<T>> _components;
};

}  // namespace mv8k::foundation
