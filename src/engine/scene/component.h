#pragma once

#include "engine/core/engine_object.h"
#include "engine/core/handle.h"

namespace mv8k::engine {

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
    SceneObject* _owner = nullptr;
};

}  // namespace mv8k::engine
