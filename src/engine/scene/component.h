#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/handle.h"

namespace mv8k::engine {

namespace detail {
// A small number for each class of component, handed out in the order the classes are first asked about.
uint32_t ComponentClassIndex(const std::type_info& type);

// Where a T sits inside a component of each class (indexed by class), or whether it is none or not yet known.
inline constexpr std::ptrdiff_t castUnknown = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t castNone = PTRDIFF_MIN + 1;
template <class T>
std::vector<std::ptrdiff_t>& CastOffsets() {
    static std::vector<std::ptrdiff_t> offsets;
    return offsets;
}
}  // namespace detail

class SceneObject;
class Transform;

// A part of a scene object: its transform, a renderer, a collider, a behaviour. Owned by the engine; it lives
// as long as its scene object unless destroyed alone.
class Component : public EngineObject {
public:
    SceneObject& sceneObject() const { return *_owner; }
    Transform& transform() const;

    // Components of the same scene object.
    template <class T>
    T* GetComponent() const;

    // This component as a T (a class or an interface), or nullptr. Whether it is one depends on its class
    // alone, so the answer is remembered for each class and only the first question casts. Main thread only;
    // not from inside the component's own constructor.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<std::remove_const_t<T>>();
    }

    // Whether the component takes part: a behaviour that is enabled on an active object. Plain components
    // follow their object alone.
    virtual bool isActiveAndEnabled() const;

protected:
    Component() = default;

    // Runs when the scene object adds the component, before any hook of a behaviour.
    virtual void OnAttached() {}
    // Runs when the component is destroyed, alone or with its object.
    void OnDestroyObject() override;

private:
    friend class SceneObject;
    uint32_t ClassIndex() const {
        if (_classIndex == UINT32_MAX) _classIndex = detail::ComponentClassIndex(typeid(*this));
        return _classIndex;
    }

    SceneObject* _owner = nullptr;
    mutable uint32_t _classIndex = UINT32_MAX;  // UINT32_MAX until first asked
};

template <class T>
T* Component::As() {
    std::vector<std::ptrdiff_t>& offsets = detail::CastOffsets<std::remove_const_t<T>>();
    const uint32_t index = ClassIndex();
    if (index >= offsets.size()) offsets.resize(index + 1, detail::castUnknown);
    std::ptrdiff_t& offset = offsets[index];
    if (offset == detail::castUnknown) {
        T* found = dynamic_cast<T*>(this);
        offset = found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(this) : detail::castNone;
        return found;
    }
    return offset == detail::castNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
}

}  // namespace mv8k::engine
