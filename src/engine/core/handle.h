#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/core/engine_object.h"
#include "engine/core/fault.h"

namespace mv8k::engine {

// A weak reference to an engine object: unset, alive or destroyed. Using a destroyed or unset handle is a
// Fault; it never dangles. A destroyed object compares equal to nullptr, as an unset handle does. T may be an
// interface that engine objects implement: such a handle is made from an object that is an engine object too.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _ptr(object) {
        if (!object) return;
        if constexpr (std::derived_from<T, EngineObject>) {
            _anchor = static_cast<const EngineObject*>(object)->_anchor;
        } else {
            const auto* engineObject = dynamic_cast<const EngineObject*>(object);
            if (!engineObject) ThrowFault("A handle names an engine object");
            _anchor = engineObject->_anchor;
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : _anchor(other._anchor), _ptr(other._ptr) {}
    Handle(const Handle&) = default;
    Handle(Handle&&) noexcept = default;
    // A handle given the object that it names already leaves the shared anchor's count alone (an atomic
    // count, counted up and down again by a plain copy).
    Handle& operator=(const Handle& other) {
        if (_anchor != other._anchor) _anchor = other._anchor;
        _ptr = other._ptr;
        return *this;
    }
    Handle& operator=(Handle&&) noexcept = default;
    template <class U>
    requires std::convertible_to<U*, T*> Handle& operator=(U* object) {
        T* named = object;
        if (!named || named != _ptr || !isAlive()) *this = Handle(named);
        return *this;
    }

    // A reference is present and names a real engine object, alive or not.
    bool isAssigned() const { return _anchor && _anchor->instanceId != 0; }
    bool isAlive() const { return _anchor && _anchor->object; }
    bool isDestroyed() const { return _anchor && !_anchor->object; }
    explicit operator bool() const { return isAlive(); }

    // The object, or nullptr when it is unset or destroyed.
    T* TryGet() const { return isAlive() ? _ptr : nullptr; }
    T& Get() const {
        if (!isAlive()) ThrowFault(_anchor ? "Use of a destroyed object" : "Use of an unset handle");
        return *_ptr;
    }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    int32_t instanceId() const { return _anchor ? _anchor->instanceId : 0; }
    void Reset() { *this = Handle(); }

    // A handle of another type to the same object; unset when the object is not a U.
    template <class U>
    Handle<U> As() const {
        if (!isAlive()) return {};
        return Handle<U>(dynamic_cast<U*>(_ptr));
    }

    // Identity: two handles are equal when they name the same object. A dead handle equals nullptr.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return _anchor == other._anchor || (!isAlive() && !other.isAlive());
    }
    bool operator==(std::nullptr_t) const { return !isAlive(); }

private:
    template <class U>
    friend class Handle;

    std::shared_ptr<detail::Anchor> _anchor;
    T* _ptr = nullptr;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace mv8k::engine

template <class T>
struct std::hash<mv8k::engine::Handle<T>> {
    std::size_t operator()(const mv8k::engine::Handle<T>& handle) const noexcept {
        return std::hash<int32_t>()(handle.instanceId());
    }
};
