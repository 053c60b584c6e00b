#pragma once

#include "engine/physics/physics_types.h"

namespace mv8k::engine {

// Implemented by behaviours that want the contacts and trigger overlaps of the colliders on their scene
// object (and, for a body, of the child colliders it carries). Delivered after the physics step that found
// them, while the behaviour is enabled.
class IContactReceiver {
public:
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    ~IContactReceiver() = default;
};

}  // namespace mv8k::engine
