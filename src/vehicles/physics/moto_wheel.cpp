/*
 * Runs one wheel: its axle motor, tyre material, particles and visible geometry. The collision
 * callbacks record whether, where and how fast it touches, and UpdateMotor, called by the bike's
 * controller, uses that to place and pace the particles. OnCreated fetches the material that
 * ApplyStats later writes to, and OnStart captures the anchor and starting rotation that
 * UpdateGeometry works from. The fixed step itself moves only the visible parts.
 */
#include "vehicles/physics/moto_wheel.h"

#include <cmath>

#include "engine/core/object_store.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/scene/transform_utils.h"
#include "vehicles/physics/moto_physics_settings.h"

namespace mv8k::vehicles {

using engine::ParticleSystem;

float MotoWheel::rpm() const {
    const engine::Rigidbody* body = _rigidbody.TryGet();
    // Rad/s to turns a minute: 10 rad/s is about 95.5. The sign is kept, and UpdateGeometry relies
    // on it for direction.
    return body ? body->angularVelocity().x * 60 / 6.2831855f : 0;
}

void MotoWheel::OnCreated() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    _joint = GetComponent<engine::HingeJoint>();
    if (engine::Rigidbody* body = _rigidbody.TryGet()) {
        body->SetMaxAngularVelocity(motoPhysics.wheelMaxAngularVelocity);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
        body->solverIterations = motoPhysics.wheelSolverIterations;
        body->solverVelocityIterations = motoPhysics.wheelSolverVelocityIterations;
    }
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->SetContactOffset(motoPhysics.wheelContactOffset);
        _physicMaterial = &collider->material();
    }
}

void MotoWheel::OnStart() {
    _joint = GetComponent<engine::HingeJoint>();
    // Keeps the effects silent until UpdateMotor finds the wheel in contact.
    if (ParticleSystem* dirt = _dirt.TryGet()) dirt->Stop();
    if (ParticleSystem* fx = _additionalFx.TryGet()) fx->Stop();
    if (engine::HingeJoint* joint = _joint.TryGet()) {
        if (engine::Rigidbody* connected = joint->connectedBody().TryGet())
            _connectedBodyTransform = &connected->transform();
        _connectedAnchor = joint->connectedAnchor();
    }
    _lastLocalRotation = transform().localRotation();
}

// A driven wheel spins free with no motor force, leaving the chain to turn it, so the brake has no
// hold on it while the target is above the threshold. Otherwise the motor holds the axle near zero
// speed with the brake force. The front wheel's target is zero, so it takes the second branch.
void MotoWheel::UpdateMotor(float targetVelocity, float brakeForce) {
    _motor.targetVelocity = targetVelocity;
    if (targetVelocity > motoPhysics.freeSpinTarget) {
        _motor.freeSpin = true;
        _motor.force = 0;
    } else {
        _motor.force = brakeForce;
        _motor.freeSpin = false;
    }
    if (engine::HingeJoint* joint = _joint.TryGet()) {
        // The joint learns of the changes to _motor only through this call.
        joint->SetMotor(_motor);
        joint->SetUseMotor(true);
    }
    UpdateDirt();
    UpdateSurfaceFx();
    // Grows with speed: a drag of 5 at 10 m/s pulls back with 50 N.
    if (engine::Rigidbody* body = _rigidbody.TryGet(); body && _drag != 0) body->AddForce(-_drag * body->velocity());
}

void MotoWheel::UpdateDirt() {
    ParticleSystem* dirt = _dirt.TryGet();
    if (!dirt) return;
    // Dirt gives way to the surface's own effect when there is one and the surface drags.
    if (!inContact || (_additionalFx && _drag > 0)) {
        dirt->Stop();
        return;
    }
    dirt->transform().SetPosition(_lastContactPoint.point);
    if (!dirt->isPlaying()) dirt->Play();
    // A contact speed of 4 m/s gives a rate drawn between 28 and 42 particles a second, anew on
    // each call.
    const float rate = motoPhysics.dirtPerSpeed * _lastVel;
    dirt->rateOverTime = engine::Scene::RandomOf(sceneObject()).Range(rate, rate * motoPhysics.dirtSpread);
}

void MotoWheel::UpdateSurfaceFx() {
    ParticleSystem* fx = _additionalFx.TryGet();
    if (fx && inContact && _drag > 0) {
        fx->transform().SetPosition(_lastContactPoint.point);
        // Needs a driven wheel as well as contact, so the front wheel, with its zero target, does
        // not start the spray here.
        if (!fx->isPlaying() && _motor.targetVelocity > motoPhysics.sprayTarget) fx->Play();
        if (fx->isPlaying() && _motor.targetVelocity < motoPhysics.sprayTarget) fx->Stop();
    } else if (fx && fx->isPlaying()) {
        fx->Stop();
    }
}

// A call with the source already in use keeps the existing clone; a different source has that
// clone's effect destroyed first.
void MotoWheel::UpdateAdditionalFx(engine::SceneObject* source) {
    if (_additionalFx && _additionalFxSource.TryGet() != source)
        engine::ObjectStore::Instance().Destroy(_additionalFx->sceneObject());
    if (_additionalFx && _additionalFxSource.isAssigned()) return;
    _additionalFxSource = source;
    if (!source) return;
    engine::SceneObject& clone = engine::Instantiate(*source);
    _additionalFxTransform = &clone.transform();
    _additionalFx = clone.GetComponentInChildren<ParticleSystem>(true);
}

void MotoWheel::ApplyStats(const VehicleStatContainer& stats) {
    _dynamicFriction.UpdateValue(stats.grip);
    _staticFriction.UpdateValue(stats.grip);
    _bounciness.UpdateValue(stats.amortisation);
    UpdateColliderMaterial();
}

void MotoWheel::UpdateColliderMaterial() {
    engine::PhysicsMaterial* material = _physicMaterial.TryGet();
    // A wheel without a collider has no material, and its stats then change only the stored
    // settings.
    if (!material) return;
    material->dynamicFriction = _dynamicFriction.value;
    material->staticFriction = _staticFriction.value;
    material->bounciness = _bounciness.value;
}

void MotoWheel::Touch(const engine::Collision& collision) {
    inContact = true;
    // With an empty contact list the previous point stays, so the particles keep their last place.
    if (!collision.contacts.empty()) _lastContactPoint = collision.contacts.front();
    _lastVel = glm::length(collision.relativeVelocity);
    _lastCollisionTime = engine::Time::time();
}

void MotoWheel::OnCollisionEnter(const engine::Collision& collision) {
    Touch(collision);
}
void MotoWheel::OnCollisionStay(const engine::Collision& collision) {
    Touch(collision);
}
void MotoWheel::OnCollisionExit(const engine::Collision&) {
    _lastVel = 0;
    // If another collider is still being touched, its next stay callback sets the flag again.
    inContact = false;
}

void MotoWheel::OnFixedStep() {
    UpdateGeometry();
}

void MotoWheel::UpdateGeometry() {
    engine::Transform* geometry = _geometry.TryGet();
    if (!geometry) return;
    // Drawn at the axle's anchor on the carrier, not at the wheel body, so small gaps in the joint
    // do not show.
    if (engine::Transform* carrier = _connectedBodyTransform.TryGet())
        geometry->SetPosition(carrier->TransformPoint(_connectedAnchor));
    const glm::quat local = transform().localRotation();
    geometry->SetLocalRotation(local);
    engine::Transform* inner = _innerGeometry.TryGet();
    if (!inner) return;
    // With an inner part, the outer geometry follows the carrier's rotation instead of the
    // wheel's, and only the inner part spins.
    if (engine::Transform* carrier = _connectedBodyTransform.TryGet())
        geometry->SetLocalRotation(carrier->localRotation());
    const float angle = glm::degrees(glm::angle(glm::inverse(_lastLocalRotation) * local));
    const float turn = angle > 180 ? angle - 360 : angle;
    // The measured angle does not tell the direction, so rpm supplies it: a 12 degree step at
    // negative rpm turns the inner part by -12.
    inner->SetLocalRotation(inner->localRotation() *
                            glm::angleAxis(glm::radians(rpm() > 0 ? turn : -turn), glm::vec3(1, 0, 0)));
    // Stored last, so the next step measures only its own turn.
    _lastLocalRotation = local;
}

// Strips the wheel of its particles, its axle joint and this behaviour; the rigid body and
// collider are not destroyed here.
void MotoWheel::OnGhost() {
    if (ParticleSystem* dirt = _dirt.TryGet()) engine::ObjectStore::Instance().Destroy(dirt->sceneObject());
    if (ParticleSystem* fx = _additionalFx.TryGet()) engine::ObjectStore::Instance().Destroy(fx->sceneObject());
    if (engine::HingeJoint* joint = _joint.TryGet()) engine::ObjectStore::Instance().Destroy(*joint);
    engine::ObjectStore::Instance().Destroy(*this);
    if (engine::Transform* geometry = _geometry.TryGet()) foundation::TransformUtils::ResetPR(transform(), geometry);
}

void MotoWheel::Describe(engine::TypeBuilder<MotoWheel>& type) {
    using W = MotoWheel;
    type.Base<engine::SceneBehaviour>()
        .Field("_axis", &W::_axis)
        .Field("_dynamicFriction", &W::_dynamicFriction)
        .Field("_staticFriction", &W::_staticFriction)
        .Field("_bounciness", &W::_bounciness)
        .Field("_dirt", &W::_dirt)
        .Field("_geometry", &W::_geometry)
        .Field("_innerGeometry", &W::_innerGeometry)
        .Field("inContact", &W::inContact)
        .Property("rpm", &W::rpm)
        .Method("UpdateDrag", &W::UpdateDrag)
        .Method("UpdateColliderMaterial", &W::UpdateColliderMaterial)
        .Method("OnGhost", &W::OnGhost);
}

}  // namespace mv8k::vehicles
