#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace mv8k::engine {

class Collider;
class Rigidbody;

// How AddForce and AddTorque read their vector: a force (N, over the step), an acceleration (m/s², mass
// ignored), an impulse (N·s, at once) or a change of velocity (m/s, at once, mass ignored).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes of a body held still, in world axes. Flags; combine them.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

// Whether the drawn pose of a body is blended between its last two steps.
enum class RigidbodyInterpolation { None, Interpolate };

// Discrete bodies can pass through thin colliders at speed; continuous ones sweep their motion.
enum class CollisionDetectionMode { Discrete, Continuous };

// A bit for each layer of SceneObject::layer.
using LayerMask = uint32_t;
inline constexpr LayerMask allLayers = 0xFFFFFFFFu;

// One point of a contact, as the receiving collider sees it: the point on the other surface and the normal
// of that surface, pointing toward this collider. Separation is negative when the two overlap (m).
struct ContactPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float separation = 0;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// A contact between two colliders, delivered to each side after the step that found it.
struct Collision {
    Handle<Collider> thisCollider;
    Handle<Collider> collider;    // the other collider
    Handle<Rigidbody> rigidbody;  // the other collider's body; unset for a static collider
    // This side's velocity minus the other's at the first contact point, before the solver acted (m/s).
    glm::vec3 relativeVelocity{0};
    // The total impulse that the contact applied to this side during the step (N·s).
    glm::vec3 impulse{0};
    std::vector<ContactPoint> contacts;

    std::size_t contactCount() const { return contacts.size(); }
};

// What a ray met.
struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // the collider's body; unset for a static collider
    int triangleIndex = -1;       // for mesh colliders
};

}  // namespace mv8k::engine
