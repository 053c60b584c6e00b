/*
 * Declares a wheel component that takes engine callbacks, collision reports and vehicle stats in
 * one object. Callers push values in through UpdateMotor, UpdateDrag and ApplyStats and read the
 * wheel's state back through small getters. The body and the joint are held as handles, which
 * body() and joint() look up afresh on each call.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/joint.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/data/vehicle_stat_settings.h"

namespace mv8k::engine {
// Declaring these is enough here because they appear only as handle targets and pointers; code
// that uses their members needs their own headers.
class ParticleSystem;
class PhysicsMaterial;
class Rigidbody;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

// One wheel: a body on a hinge whose motor brakes it, with contact tracking, dirt, an optional surface
// effect and the drag of the surface it runs on.
class MotoWheel : public engine::SceneBehaviour, public engine::IContactReceiver, public IVehicleStatsApplier {
public:
    VehicleWheelAxis _axis = VehicleWheelAxis::None;
    VehicleStatSettings _dynamicFriction;
    VehicleStatSettings _staticFriction;
    VehicleStatSettings _bounciness;
    engine::Handle<engine::ParticleSystem> _dirt;
    engine::Handle<engine::Transform> _geometry;
    engine::Handle<engine::Transform> _innerGeometry;
    bool inContact = false;

    VehicleWheelAxis axis() const { return _axis; }
    // Revolutions a minute about world x; 0 without a body.
    float rpm() const;
    // Starts out as 0, with no separate marker for "no contact yet", so a 0 is no proof of a
    // touch.
    float lastCollisionTime() const { return _lastCollisionTime; }
    // This refers to the member itself, so a caller that keeps the reference sees later changes;
    // copy it to hold one moment's settings.
    const engine::JointMotor& motor() const { return _motor; }
    float drag() const { return _drag; }
    // Null when the handle has no live target, so check the pointer before use.
    engine::Rigidbody* body() const { return _rigidbody.TryGet(); }
    engine::HingeJoint* joint() const { return _joint.TryGet(); }

    // Target velocity in degrees per second, brake force in N·m.
    void UpdateMotor(float targetVelocity, float brakeForce);
    // Only stores the number; nothing is applied to the body in this call.
    void UpdateDrag(float drag) { _drag = drag; }
    void UpdateAdditionalFx(engine::SceneObject* source);
    void ApplyStats(const VehicleStatContainer& stats) override;
    void UpdateColliderMaterial();
    void OnGhost();

    void OnCreated() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<MotoWheel>& type);

private:
    void Touch(const engine::Collision& collision);
    void UpdateDirt();
    void UpdateSurfaceFx();
    void UpdateGeometry();

    engine::Handle<engine::Rigidbody> _rigidbody;
    engine::Handle<engine::HingeJoint> _joint;
    engine::Handle<engine::SceneObject> _additionalFxSource;
    engine::Handle<engine::ParticleSystem> _additionalFx;
    engine::Handle<engine::Transform> _additionalFxTransform;
    engine::Handle<engine::PhysicsMaterial> _physicMaterial;
    engine::JointMotor _motor;
    engine::ContactPoint _lastContactPoint;
    float _lastVel = 0;
    engine::Handle<engine::Transform> _connectedBodyTransform;
    glm::vec3 _connectedAnchor{0};
    // glm takes w first by default, so this is the identity rotation and not a half turn about x.
    glm::quat _lastLocalRotation{1, 0, 0, 0};
    float _drag = 0;
    float _lastCollisionTime = 0;
};

}  // namespace mv8k::vehicles
