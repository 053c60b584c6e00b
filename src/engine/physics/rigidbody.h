#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

namespace internal {
class Builder;
struct BodyNative;
}  // namespace internal

// A simulated body: the colliders on its object and below it (down to the next body) make its shape. It reads
// its pose from its transform when game code moves it (or an ancestor), and writes its pose back after every
// step. A body below another body moves on its own. Velocities and forces are in world axes, m/s and rad/s.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float mass);
    // Exponential slowing of the velocity (1/s) and of the spin.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    // Moved only by its transform or by MovePosition and MoveRotation; pushes bodies, is never pushed.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }
    CollisionDetectionMode collisionDetectionMode() const { return _collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    // The spin is held below this (rad/s).
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit) { _maxAngularVelocity = limit; }
    // Below this kinetic energy per kilogram (J/kg) a body may fall asleep; 0 keeps it awake.
    float sleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold);
    // Kept for content; the world solves all bodies with its own iteration counts.
    int solverIterations = 6;
    int solverVelocityIterations = 1;

    // In the body's local axes; derived from the colliders until set.
    glm::vec3 centerOfMass() const;
    void SetCenterOfMass(glm::vec3 local);
    void ResetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;
    // Principal moments along the body's local axes (kg·m²); derived from the colliders until set.
    glm::vec3 inertiaTensor() const;
    void SetInertiaTensor(glm::vec3 moments);
    void ResetInertiaTensor();

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);
    glm::vec3 GetPointVelocity(glm::vec3 worldPoint) const;
    // The simulated pose of the body frame. Setting it moves the body at once, velocities kept; the
    // transform follows after the next step.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // Pushes away from `center`, falling off linearly to nothing at `radius` (0: no limit), measured to the
    // centre of mass. The upward modifier lowers the centre by that much, lifting what it throws.
    void AddExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Kinematic bodies reach these at the end of the next step, pushing what is in the way.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    internal::BodyNative* native() const { return _native; }

    static void Describe(TypeBuilder<Rigidbody>& type);

protected:
    void OnAttached() override;
    void OnDestroyObject() override;

private:
    friend class PhysicsWorld;
    friend class internal::Builder;

    glm::vec3 WorldInertia(glm::vec3 vector, bool inverse) const;
    void Place(glm::vec3 position, glm::quat rotation);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;
    float _maxAngularVelocity = 7;
    float _sleepThreshold = 0.005f;
    bool _customCenterOfMass = false;
    bool _customInertia = false;
    glm::vec3 _centerOfMass{0};
    glm::vec3 _inertia{1};

    // Held here while the body is out of the world.
    glm::vec3 _velocity{0};
    glm::vec3 _angularVelocity{0};
    bool _sleeping = false;
    // Forces of this step, re-applied in each sub-step (N, N·m).
    glm::vec3 _force{0};
    glm::vec3 _torque{0};
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    glm::vec3 _movePosition{0};
    glm::quat _moveRotation{1, 0, 0, 0};
    uint64_t _settingsVersion = 1;
    internal::BodyNative* _native = nullptr;
};

}  // namespace mv8k::engine
