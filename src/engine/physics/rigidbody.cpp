/*
 * Keeps the state of one simulated body, using the Bullet body while `inWorld` is set and the
 * component's own fields or transform otherwise. Setters for settings such as mass and drag store
 * the value and raise `_settingsVersion` without touching the Bullet body. Lasting forces add up
 * in `_force` and `_torque`, while impulses and velocity changes go straight through the velocity
 * setters. The body is registered with PhysicsWorld when attached and unregistered when its object
 * is destroyed.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/physics/internal/native.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

using internal::ToBt;
using internal::ToGlm;

namespace {

// Bullet leaves sleeping bodies out of its motion updates, so a change made from outside needs
// this to show. Passing true also activates kinematic bodies, which a plain activate() would skip.
void WakeNative(internal::BodyNative* native) {
    if (native && native->inWorld) native->body->activate(true);
}

}  // namespace

// `_native` is a raw pointer and is not freed here.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnAttached() {
    PhysicsWorld::Instance().Register(*this);
}

void Rigidbody::OnDestroyObject() {
    // Leaves the world before the base class tears the component down.
    PhysicsWorld::Instance().Unregister(*this);
    Component::OnDestroyObject();
}

void Rigidbody::SetMass(float mass) {
    // NaN already fails `mass > 0`; the isfinite test is what turns infinity away. Impulses divide
    // by this value.
    Check(mass > 0 && std::isfinite(mass), "a body's mass must be above 0, not {}", mass);
    _mass = mass;
    ++_settingsVersion;
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    ++_settingsVersion;
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    ++_settingsVersion;
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    ++_settingsVersion;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again keeps any pending move targets and does not raise the version.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    // Targets given before the switch are dropped, so they can't act on the body in its new mode.
    _hasMovePosition = _hasMoveRotation = false;
    ++_settingsVersion;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ++_settingsVersion;
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionDetection = mode;
    ++_settingsVersion;
}

void Rigidbody::SetSleepThreshold(float threshold) {
    _sleepThreshold = std::max(threshold, 0.0f);
    ++_settingsVersion;
}

glm::vec3 Rigidbody::centerOfMass() const {
    // Without a native body the stored field is returned even if it was not set by hand; it starts
    // at zero.
    if (_customCenterOfMass || !_native) return _centerOfMass;
    return _native->centerOfMass;
}

void Rigidbody::SetCenterOfMass(glm::vec3 local) {
    _customCenterOfMass = true;
    _centerOfMass = local;
    ++_settingsVersion;
}

void Rigidbody::ResetCenterOfMass() {
    _customCenterOfMass = false;
    ++_settingsVersion;
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // Bullet places a body by its centre of mass, so no offset is needed here. The fallback adds
    // it: position (0, 1, 0) with a local centre of (0, 0.5, 0) and no turn gives (0, 1.5, 0).
    if (_native && _native->inWorld) return ToGlm(_native->body->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass();
}

glm::vec3 Rigidbody::inertiaTensor() const {
    if (_customInertia || !_native) return _inertia;
    return _native->inertia;
}

void Rigidbody::SetInertiaTensor(glm::vec3 moments) {
    Check(moments.x > 0 && moments.y > 0 && moments.z > 0, "inertia moments must be above 0");
    _customInertia = true;
    _inertia = moments;
    ++_settingsVersion;
}

void Rigidbody::ResetInertiaTensor() {
    _customInertia = false;
    ++_settingsVersion;
}

glm::vec3 Rigidbody::velocity() const {
    if (_native && _native->inWorld) return ToGlm(_native->body->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (_native && _native->inWorld) {
        _native->body->setLinearVelocity(ToBt(velocity));
        WakeNative(_native);
    }
    // The field is written in both cases, but velocity() reads the Bullet body while it is in the
    // world.
    _velocity = velocity;
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (_native && _native->inWorld) return ToGlm(_native->body->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    if (_native && _native->inWorld) {
        _native->body->setAngularVelocity(ToBt(velocity));
        WakeNative(_native);
    }
    _angularVelocity = velocity;
}

glm::vec3 Rigidbody::GetPointVelocity(glm::vec3 worldPoint) const {
    // A spin of (0, 2, 0) adds (0, 0, -2) at a point 1 m along +x from the centre of mass.
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

glm::vec3 Rigidbody::position() const {
    if (_native && _native->inWorld) return _native->currentPosition;
    return transform().position();
}

glm::quat Rigidbody::rotation() const {
    if (_native && _native->inWorld) return _native->currentRotation;
    return transform().rotation();
}

void Rigidbody::SetPosition(glm::vec3 position) {
    Place(position, rotation());
}

void Rigidbody::SetRotation(glm::quat rotation) {
    // Normalized because the quaternion is used directly to turn vectors, and one of another
    // length would not be a pure rotation.
    Place(position(), glm::normalize(rotation));
}

void Rigidbody::Place(glm::vec3 position, glm::quat rotation) {
    if (!_native || !_native->inWorld) {
        transform().SetPositionAndRotation(position, rotation);
        return;
    }
    // position() and rotation() read these two, so the new pose is visible at once, before the
    // transform follows.
    _native->currentPosition = position;
    _native->currentRotation = rotation;
    // Bullet wants the centre of mass, not the body frame's origin. With a local centre of (0, 1,
    // 0) and a quarter turn about +z, the pose sits at position + (-1, 0, 0).
    const btTransform pose(ToBt(rotation), ToBt(position + rotation * centerOfMass()));
    _native->body->setCenterOfMassTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between its interpolation pose and
    // its current pose. Making them equal keeps a jump from counting as very fast motion.
    if (_isKinematic) _native->body->setInterpolationWorldTransform(pose);
}

// The world inertia tensor (or its inverse) applied to a vector.
glm::vec3 Rigidbody::WorldInertia(glm::vec3 vector, bool inverse) const {
    const glm::quat turn = rotation();
    const glm::vec3 moments = inertiaTensor();
    // The moments lie along the body's own axes, so the vector is turned into those axes, scaled
    // per axis and turned back. With moments (1, 2, 4), no turn and `inverse` set, (0, 6, 0)
    // becomes (0, 3, 0).
    glm::vec3 local = glm::inverse(turn) * vector;
    local = inverse ? local / moments : local * moments;
    return turn * local;
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (_isKinematic) return;
    // Force and Acceleration gather in `_force`; the other two change the velocity now. For a mass
    // of 2, an Acceleration of 10 adds 20 N, and an Impulse of 10 adds 5 m/s.
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        case ForceMode::Acceleration: _force += force * _mass; break;
        case ForceMode::Impulse: SetVelocity(velocity() + force / _mass); break;
        case ForceMode::VelocityChange: SetVelocity(velocity() + force); break;
    }
    WakeNative(_native);
}

void Rigidbody::AddRelativeForce(glm::vec3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (_isKinematic) return;
    // The moments take the part that mass plays in AddForce: Acceleration multiplies by them to
    // get a torque, and Impulse divides by them to get a change of spin.
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        case ForceMode::Acceleration: _torque += WorldInertia(torque, false); break;
        case ForceMode::Impulse: SetAngularVelocity(angularVelocity() + WorldInertia(torque, true)); break;
        case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque); break;
    }
    WakeNative(_native);
}

void Rigidbody::AddRelativeTorque(glm::vec3 torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    const glm::vec3 torque = glm::cross(worldPoint - worldCenterOfMass(), force);
    // The lever arm was crossed with a per-mass value in the Acceleration and VelocityChange
    // cases, so mass is multiplied back in and the mode becomes Force or Impulse. Passing the mode
    // through would make AddTorque treat the result as a change of spin. With mass 2, an
    // Acceleration of 3 at right angles to a 1 m arm gives 6 N·m.
    switch (mode) {
        case ForceMode::Force: AddTorque(torque, ForceMode::Force); break;
        case ForceMode::Acceleration: AddTorque(torque * _mass, ForceMode::Force); break;
        case ForceMode::Impulse: AddTorque(torque, ForceMode::Impulse); break;
        case ForceMode::VelocityChange: AddTorque(torque * _mass, ForceMode::Impulse); break;
    }
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    const glm::vec3 origin = center - glm::vec3(0, upwardsModifier, 0);
    const glm::vec3 offset = worldCenterOfMass() - origin;
    // Measured from the lowered origin, so the upward modifier affects both reach and falloff, not
    // just direction.
    const float distance = glm::length(offset);
    if (radius > 0 && distance > radius) return;
    // At the origin itself there is no direction to normalize, so the push goes straight up.
    const glm::vec3 direction = distance > 1e-6f ? offset / distance : glm::vec3(0, 1, 0);
    // With radius 10 and distance 4 the share is 0.6; at the radius it reaches 0.
    const float share = radius > 0 ? 1 - distance / radius : 1;
    AddForce(direction * (force * share), mode);
}

void Rigidbody::MovePosition(glm::vec3 position) {
    // Just stores the target; a later call before it is used replaces it.
    _movePosition = position;
    _hasMovePosition = true;
    WakeNative(_native);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    _moveRotation = glm::normalize(rotation);
    _hasMoveRotation = true;
    WakeNative(_native);
}

bool Rigidbody::IsSleeping() const {
    // A Bullet body that merely wants to deactivate still counts as awake.
    if (_native && _native->inWorld) return _native->body->getActivationState() == ISLAND_SLEEPING;
    return _sleeping;
}

void Rigidbody::Sleep() {
    _sleeping = true;
    if (_native && _native->inWorld) {
        // The force variant sets the state even where Bullet's setActivationState would refuse, as
        // with a body whose deactivation is disabled.
        _native->body->forceActivationState(ISLAND_SLEEPING);
        _native->body->setLinearVelocity(btVector3(0, 0, 0));
        _native->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    _velocity = _angularVelocity = glm::vec3(0);
}

void Rigidbody::WakeUp() {
    _sleeping = false;
    if (_native && _native->inWorld) {
        _native->body->forceActivationState(ACTIVE_TAG);
        // Also resets Bullet's deactivation timer, so the body does not drop off again on time
        // gathered earlier.
        _native->body->activate(true);
    }
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    // Properties go through the setters, so checks, clamps and version changes apply to content
    // too. Rotation is exposed as Euler angles in degrees, and worldCenterOfMass has no setter.
    type.Base<Component>()
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
        .Property("interpolation", &Rigidbody::interpolation, &Rigidbody::SetInterpolation)
        .Property("collisionDetectionMode", &Rigidbody::collisionDetectionMode, &Rigidbody::SetCollisionDetectionMode)
        .Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity)
        .Property("sleepThreshold", &Rigidbody::sleepThreshold, &Rigidbody::SetSleepThreshold)
        .Field("solverIterations", &Rigidbody::solverIterations)
        .Field("solverVelocityIterations", &Rigidbody::solverVelocityIterations)
        .Property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass)
        .Property("inertiaTensor", &Rigidbody::inertiaTensor, &Rigidbody::SetInertiaTensor)
        .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
        .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
        .Property("worldCenterOfMass", &Rigidbody::worldCenterOfMass)
        .Property("position", &Rigidbody::position, &Rigidbody::SetPosition)
        .Property(
            "rotation", [](Rigidbody& b) { return EulerFromQuaternion(b.rotation()); },
            [](Rigidbody& b, glm::vec3 degrees) { b.SetRotation(QuaternionFromEuler(degrees)); })
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("IsSleeping", &Rigidbody::IsSleeping);
}

}  // namespace mv8k::engine
