#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mv8k::engine {

class EngineObject;

namespace detail {
// Shared between an engine object and every handle to it. The object clears it when it is destroyed.
struct Anchor {
    EngineObject* object = nullptr;
    int32_t instanceId = 0;
};
}  // namespace detail

// Base of everything that the engine owns: scene objects, components and assets.
// Game code never deletes one; it destroys it (ObjectStore) and holds it through Handle<T>.
class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    int32_t instanceId() const { return _anchor->instanceId; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // True from the moment destruction is asked for until the object is gone.
    bool isDestroying() const { return _destroying; }
    bool isAlive() const { return _anchor->object != nullptr; }
    std::weak_ptr<const detail::Anchor> weakAnchor() const { return _anchor; }

protected:
    EngineObject();

    // Runs once when the object is destroyed, before any handle reads it as destroyed.
    virtual void OnDestroyObject() {}
    // What goes when this object is destroyed: a transform takes its whole scene object along.
    virtual EngineObject& destructionRoot() { return *this; }

private:
    friend class ObjectStore;
    template <class T>
    friend class Handle;

    std::shared_ptr<detail::Anchor> _anchor;
    std::string _name;
    bool _destroying = false;
    std::size_t _storeIndex = SIZE_MAX;
};

}  // namespace mv8k::engine
