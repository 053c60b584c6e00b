/*
 * Level objects that push, carry or slow the bodies touching them. For the push, stream and
 * current, contact callbacks only record what is touching and when, and the fixed step turns that
 * record into joint targets or forces. The moving surface needs no contacts at all, while snow
 * does its work straight from the callbacks and sends trigger and collision events through the
 * same helpers. Joints, bodies, colliders and effects are held by handle and looked up again at
 * each use, since they may be destroyed while an object here still refers to them.
 */
#include "race/objects/force_zones.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "forms/rendering/camera_render_request.h"
#include "race/objects/level_object_utils.h"
#include "race/objects/race_utils.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/physics/moto_wheel.h"

namespace mv8k::race {

// PushForce

void PushForce::OnCreated() {
    _joint = GetComponent<engine::ConfigurableJoint>();
    SetTarget(defaultPosition);
}

// Does nothing when the object has no joint or the joint is gone, so callers need no check of
// their own.
void PushForce::SetTarget(glm::vec3 target) {
    if (engine::ConfigurableJoint* joint = _joint.TryGet()) joint->targetPosition = target;
}

void PushForce::OnCollisionEnter(const engine::Collision& collision) {
    // A touch without a live rigidbody, such as plain scenery, does not move the joint.
    if (!collision.rigidbody.isAlive()) return;
    SetTarget(touchedPosition);
    _exitTime = engine::Time::time();
}

// Renewing the time while contact lasts keeps the delay from running out under a body that rests
// here.
void PushForce::OnCollisionStay(const engine::Collision&) {
    _exitTime = engine::Time::time();
}

void PushForce::OnCollisionExit(const engine::Collision&) {
    _exitTime = engine::Time::time();
}

void PushForce::OnFixedStep() {
    // With a delay of 0.2, a last contact at 12.0 s holds the touched target until the time passes
    // 12.2 s. The far negative starting time makes this true from the first step, so the default
    // target is set again on each step without recent contact.
    if (engine::Time::time() > _exitTime + delay) SetTarget(defaultPosition);
}

void PushForce::Describe(engine::TypeBuilder<PushForce>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("defaultPosition", &PushForce::defaultPosition)
        .Field("touchedPosition", &PushForce::touchedPosition)
        .Field("delay", &PushForce::delay);
}

// SpeedUp

void SpeedUp::OnStart() {
    // The pose at start is the point the surface returns to, so later moves of the object by other
    // code are undone at the next jump.
    _basePosition = transform().localPosition();
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void SpeedUp::OnFixedStep() {
    // Measured in the parent's space and in both directions: with a base x of 2 and a distance of
    // 0.5, it jumps back once x is above 2.5 or below 1.5.
    if (std::abs(transform().localPosition().x - _basePosition.x) > distance)
        transform().SetLocalPosition(_basePosition);
    // Set anew on every step, so whatever contacts did to the body's speed is overwritten and the
    // surface keeps its pace.
    if (engine::Rigidbody* body = _rigidbody.TryGet()) body->SetVelocity(transform().right() * speed);
}

void SpeedUp::Describe(engine::TypeBuilder<SpeedUp>& type) {
    type.Base<engine::SceneBehaviour>().Field("speed", &SpeedUp::speed).Field("distance", &SpeedUp::distance);
}

// Stream

void Stream::OnTriggerEnter(engine::Collider& other) {
    // One entry per collider, not per body, so a body with two colliders inside stays affected
    // until both have left.
    _colliders.emplace_back(&other);
}

void Stream::OnTriggerExit(engine::Collider& other) {
    const auto found = std::find(_colliders.begin(), _colliders.end(), engine::Handle<engine::Collider>(&other));
    if (found != _colliders.end()) _colliders.erase(found);
}

void Stream::OnFixedStep() {
    const glm::vec3 force = transform().TransformDirection(localForse);
    if (_colliders.empty()) return;
    // Rebuilt on every step because it holds raw pointers, which are good only within this step.
    // The search keeps a body with several colliders inside from being accelerated several times.
    _bodies.clear();
    for (const auto& collider : _colliders)
        if (engine::Collider* live = collider.TryGet())
            if (engine::Rigidbody* body = live->attachedRigidbody();
                body && std::find(_bodies.begin(), _bodies.end(), body) == _bodies.end())
                _bodies.push_back(body);
    for (engine::Rigidbody* body : _bodies)
        if (!body->IsSleeping()) body->AddForce(force, engine::ForceMode::Acceleration);
}

void Stream::Describe(engine::TypeBuilder<Stream>& type) {
    type.Base<engine::SceneBehaviour>().Field("localForse", &Stream::localForse);
}

// Flow

engine::Rigidbody* Flow::BikeBody(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    // The bike component may sit on a parent of the body's object, so the search goes upwards.
    // Bodies that belong to no bike give null and are ignored on entry and exit alike.
    if (!body || !body->sceneObject().GetComponentInParent<vehicles::MotoDynamic>()) return nullptr;
    return body;
}

void Flow::OnTriggerEnter(engine::Collider& other) {
    if (engine::Rigidbody* body = BikeBody(other)) {
        const engine::Handle<engine::Rigidbody> handle(body);
        // Several colliders of one bike report the same body; listing it once keeps the drag and
        // the current from being applied twice in a step.
        if (std::find(_rigidbodies.begin(), _rigidbodies.end(), handle) == _rigidbodies.end())
            _rigidbodies.push_back(handle);
    }
}

void Flow::OnTriggerExit(engine::Collider& other) {
    if (engine::Rigidbody* body = BikeBody(other)) std::erase(_rigidbodies, engine::Handle<engine::Rigidbody>(body));
}

void Flow::OnFixedStep() {
    for (const auto& handle : _rigidbodies)
        if (engine::Rigidbody* body = handle.TryGet()) {
            // Drag grows with speed while the current is constant, so these two forces settle at
            // torrent / drag along z: with 15 and 15 that is 1 m/s. A bike crossing at 4 m/s along
            // x is slowed by 60 N.
            body->AddForce(-body->velocity() * drag, engine::ForceMode::Force);
            body->AddForce(glm::vec3(0, 0, 1) * torrent, engine::ForceMode::Force);
        }
}

void Flow::Describe(engine::TypeBuilder<Flow>& type) {
    type.Base<engine::SceneBehaviour>().Field("drag", &Flow::drag).Field("torrent", &Flow::torrent);
}

// SnowPhysics

void SnowPhysics::OnCreated() {
    engine::SceneObject* source = splashSourceObject.TryGet();
    if (!source) return;
    // Two copies let successive contacts alternate between emitters. Both lists grow together,
    // even when a copy has no particle system, so one index fits both.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& copy =
            LevelObjectUtils::Spawn(*source, source->transform().position(), source->transform().rotation());
        _splashTransform.emplace_back(&copy.transform());
        engine::ParticleSystem* system = copy.GetComponentInChildren<engine::ParticleSystem>(true);
        if (system) system->Stop();
        _splash.emplace_back(system);
    }
}

void SnowPhysics::WheelCheck(engine::Collider& collider, float value) {
    const int layer = collider.sceneObject().layer();
    // The cheap layer test comes first and spares other colliders the component lookup.
    if (layer != forms::SceneObjectLayers::Bike && layer != forms::SceneObjectLayers::Tire) return;
    auto* wheel = collider.sceneObject().GetComponent<vehicles::MotoWheel>();
    if (!wheel) return;
    // Half the given value reaches the wheel: a drag of 4 arrives as 2. Leaving the snow passes 0,
    // which clears it.
    wheel->UpdateDrag(value * 0.5f);
    wheel->UpdateAdditionalFx(additionalFxSourceObject.TryGet());
}

void SnowPhysics::Stay(engine::Collider& collider) {
    // Comes before the spray checks, so wheels are slowed even when no splash source is set.
    WheelCheck(collider, drag);
    engine::Rigidbody* body = collider.attachedRigidbody();
    if (_splashTransform.size() < 2 || !body) return;
    _splashIndex = (_splashIndex + 1) % 2;
    engine::Transform* spray = _splashTransform[_splashIndex].TryGet();
    engine::ParticleSystem* system = _splash[_splashIndex].TryGet();
    if (!spray || !system) return;
    spray->SetPosition(collider.transform().position());
    const glm::vec3 velocity = body->velocity();
    // Compared as a square, so the limit of 0.1 means about 0.32 units/s. The play state is tested
    // too, so that Play and Stop are called only on a change.
    const float speedSquared = glm::dot(velocity, velocity);
    if (!system->isPlaying() && speedSquared > 0.1f)
        system->Play();
    else if (system->isPlaying() && speedSquared <= 0.1f)
        system->Stop();
}

void SnowPhysics::Leave(engine::Collider& collider) {
    WheelCheck(collider, 0);
    if (_splash.size() < 2) return;
    engine::ParticleSystem* first = _splash[0].TryGet();
    if (!first || !first->isPlaying()) return;
    for (const auto& system : _splash)
        if (engine::ParticleSystem* live = system.TryGet()) live->Stop();
}

void SnowPhysics::OnTriggerEnter(engine::Collider& other) {
    WheelCheck(other, drag);
}
void SnowPhysics::OnTriggerStay(engine::Collider& other) {
    Stay(other);
}
void SnowPhysics::OnTriggerExit(engine::Collider& other) {
    Leave(other);
}
void SnowPhysics::OnCollisionEnter(const engine::Collision& collision) {
    if (engine::Collider* other = collision.collider.TryGet()) WheelCheck(*other, drag);
}
void SnowPhysics::OnCollisionStay(const engine::Collision& collision) {
    if (engine::Collider* other = collision.collider.TryGet()) Stay(*other);
}
void SnowPhysics::OnCollisionExit(const engine::Collision& collision) {
    if (engine::Collider* other = collision.collider.TryGet()) Leave(*other);
}

void SnowPhysics::Describe(engine::TypeBuilder<SnowPhysics>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("drag", &SnowPhysics::drag)
        .Field("splashSourceObject", &SnowPhysics::splashSourceObject)
        .Field("additionalFxSourceObject", &SnowPhysics::additionalFxSourceObject);
}

}  // namespace mv8k::race
