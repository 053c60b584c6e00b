/*
 * Drives the bike once per fixed step: it measures acceleration, clamps the inputs, applies lean,
 * spin damping and contact forces, hands the speed target to the wheels and the chain, then
 * squares up the rotation. Initialize has to come first, because it finds the root body and
 * collects the wheels that the step loops over; ApplyStats supplies the factors. A jump runs
 * beside the step as a routine. Once _died is set the step does nothing, and OnDie or OnGhost
 * finally destroys the component.
 */
#include "vehicles/physics/moto_dynamic.h"

#include <cmath>

#include "app/events/game_events_registry.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "vehicles/body/moto.h"
#include "vehicles/physics/moto_chain.h"
#include "vehicles/physics/moto_physics_settings.h"
#include "vehicles/physics/moto_wheel.h"

namespace mv8k::vehicles {

using engine::ForceMode;
using engine::Rigidbody;

namespace {
// Rounds to the nearest whole number, halves to the even neighbour (the default rounding mode).
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

// World x runs across the riding plane, so what stays free is travel along y and z and pitch about
// x.
constexpr auto planeLock = engine::RigidbodyConstraints::FreezePositionX |
                           engine::RigidbodyConstraints::FreezeRotationY |
                           engine::RigidbodyConstraints::FreezeRotationZ;

// Dividing by the squared length means the axis need not be a unit vector: (0,3,4) onto (0,0,2)
// gives a dot of 8 over 4, so (0,0,4). A near-zero axis yields zero instead of a division by zero.
glm::vec3 Project(glm::vec3 vector, glm::vec3 onNormal) {
    const float length2 = glm::dot(onNormal, onNormal);
    return length2 < 1e-12f ? glm::vec3(0) : onNormal * (glm::dot(vector, onNormal) / length2);
}
}  // namespace

void MotoDynamic::Initialize(engine::Transform& root) {
    _root = &root;
    _rigidbody = root.GetComponent<Rigidbody>();
    if (!_rigidbody) return engine::Log::Error(engine::LogContext{this}, "The bike has no body on its root");
    Rigidbody& body = _rigidbody.Get();
    if (engine::Transform* center = _centerOfMass.TryGet())
        body.SetCenterOfMass(root.InverseTransformPoint(center->position()));
    const MotoPhysicsSettings& settings = motoPhysics;
    body.SetInertiaTensor(settings.frameInertia);
    body.SetMaxAngularVelocity(settings.frameMaxAngularVelocity);
    if (Rigidbody* rider = _riderRigidbody.TryGet()) rider->SetMaxAngularVelocity(settings.riderMaxAngularVelocity);
    // Clearing first lets a repeated call rebuild the list without duplicate wheels.
    _wheels.clear();
    _rearWheel = nullptr;
    std::vector<MotoWheel*> wheels;
    root.sceneObject().GetComponentsInChildren(wheels);
    for (MotoWheel* wheel : wheels) {
        const bool rear = wheel->axis() == VehicleWheelAxis::Rear;
        // The front wheel's zero share makes its target zero in OnFixedStep, so it can brake but
        // is not driven. With several rear wheels the last one found becomes _rearWheel.
        _wheels.push_back({rear ? 1.0f : 0.0f, 1, wheel});
        if (rear) _rearWheel = wheel;
    }
    for (const MotoWheelComponent& entry : _wheels) {
        engine::HingeJoint* axle = entry.wheel->joint();
        // The carrier is the body the axle hangs on; a wheel without a joint or connected body is
        // passed over.
        Rigidbody* carrier = axle ? axle->connectedBody().TryGet() : nullptr;
        if (!carrier) continue;
        carrier->SetMaxAngularVelocity(settings.carrierMaxAngularVelocity);
        carrier->SetInertiaTensor(settings.carrierInertia);
        carrier->SetCenterOfMass({0, 0, 0});
    }
    // Rounding the angles alone does not hold the plane: every body keeps its depth, yaw and roll.
    std::vector<Rigidbody*> bodies;
    root.sceneObject().GetComponentsInChildren(bodies);
    // Combined with OR so that constraints already set on a part survive.
    for (Rigidbody* part : bodies) part->SetConstraints(part->constraints() | planeLock);
    _moto = root.sceneObject().GetComponentInChildren<Moto>();
    // Without this a bike that starts at 10 m/s would show a false 500 m/s² on its first step of
    // 0.02 s.
    _previousVelocity = body.velocity();
    // A bike without one of these rides without it.
    if (!_chain) engine::Log::Error(engine::LogContext{this}, "The bike has no chain");
    if (!_riderRigidbody) engine::Log::Error(engine::LogContext{this}, "The bike has no rider body");
    if (!_rearWheel) engine::Log::Error(engine::LogContext{this}, "The bike has no rear wheel");
}

void MotoDynamic::ApplyStats(const VehicleStatContainer& stats) {
    _enginePower.UpdateValue(stats.power);
    _engineSpeed.UpdateValue(stats.speed);
    _jumpPower.UpdateValue(stats.jump);
    // Only the excess of power over controls costs anything: power 0.8 with controls 0.5 gives
    // 0.7, and controls at or above power give the full 1.
    const float control = 1 - engine::math::Clamp01(stats.power - stats.controls);
    _tiltPower.UpdateValue(control);
    _angularDragPower.UpdateValue(control);
}

void MotoDynamic::OnFixedStep() {
    Rigidbody* body = _rigidbody.TryGet();
    if (_died || !body) return;
    const glm::vec3 velocity = body->velocity();
    // Taken before this step's forces are added; ApplyContactForces uses it to brace the rider.
    _acc = (velocity - _previousVelocity) / engine::Time::fixedDeltaTime;
    _previousVelocity = velocity;
    tilt = engine::math::Clamp01(tilt);
    throttle = engine::math::Clamp01(throttle);
    Rigidbody* rider = _riderRigidbody.TryGet();
    ApplyTilt(*body, rider);
    // Acceleration mode leaves the inertia tensor out, so the damping is the same on light and
    // heavy axes: a factor of 2 at 3 rad/s slows the spin by 6 rad/s².
    body->AddTorque(-body->angularVelocity() * _angularDragPower.value, ForceMode::Acceleration);
    // Has to precede the wheel loop, which reads the brake that this call may clear.
    ApplyContactForces(*body, rider);
    // Throttle 0.5 with engine speed 1000 gives 600 deg/s. The chain receives this whole target,
    // while each wheel gets it times its power share.
    const float target = throttle * _engineSpeed.value * motoPhysics.wheelSpeedScale;
    for (const MotoWheelComponent& entry : _wheels)
        entry.wheel->UpdateMotor(target * entry.power, brake * motoPhysics.brakeForce * entry.brake);
    if (MotoChain* chain = _chain.TryGet()) chain->UpdateMotor(_enginePower.value, target);
    LockPlane(*body);
}

void MotoDynamic::ApplyTilt(Rigidbody& body, Rigidbody* rider) {
    // Full forward tilt with tilt power 10 gives 0.5 × 10 × 15 × 1.3 = 97.5 N; neutral 0.5 gives
    // exactly zero and returns early.
    const float force = (tilt - 0.5f) * _tiltPower.value * motoPhysics.tiltForceScale * motoPhysics.tiltForceBoost;
    if (force == 0) return;
    const glm::vec3 forward = body.transform().forward();
    // Frame and rider get equal and opposite forces, so together they gain no net push. Without a
    // rider the frame alone is pushed.
    body.AddForce(-force * forward);
    if (rider) rider->AddForce(force * forward);
}

void MotoDynamic::ApplyContactForces(Rigidbody& body, Rigidbody* rider) {
    bool rear = false, front = false;
    for (const MotoWheelComponent& entry : _wheels) {
        if (!entry.wheel->inContact) continue;
        rear = rear || entry.wheel->axis() == VehicleWheelAxis::Rear;
        front = front || entry.wheel->axis() == VehicleWheelAxis::Front;
    }
    const MotoPhysicsSettings& settings = motoPhysics;
    const glm::vec3 forward = body.transform().forward();
    const glm::vec3 up = body.transform().up();
    if (!rear && !front) {
        // In the air the wheels are not held by the brake. The public input itself is cleared and
        // stays at zero until it is written again.
        brake = 0;
    } else if (rear) {
        const bool firm = throttle > settings.throttleFirm;
        // Carries the rider along with the frame at low speed: 4 m/s² along the frame becomes a 6
        // N push.
        if (firm && glm::length(body.velocity()) < settings.riderBraceSpeed && rider)
            rider->AddForce(Project(_acc, forward) * settings.riderBraceFactor);
        if (front && firm && _rearWheel) {
            const glm::vec3 at = _rearWheel->transform().position();
            body.AddForceAtPosition(-up * settings.rearDownForce, at);
            // Comes on top of the force above, so leaning forward presses the rear axle down with
            // 80 N in all.
            if (tilt > 0.5f) body.AddForceAtPosition(-up * settings.rearDownForceLeaning, at);
        }
    }
    // Stands outside the chain above because front contact alone is enough. Under braking the
    // acceleration points backward, so slowing at 5 m/s² pushes the rider back with 20 N.
    if (front && brake > settings.brakeFirm && rider)
        rider->AddForce(Project(_acc, forward) * settings.riderBrakeBraceFactor);
}

void MotoDynamic::LockPlane(Rigidbody& body) {
    const glm::quat rotation = body.rotation();
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    if (std::sqrt(forward.x * forward.x + forward.z * forward.z) < motoPhysics.planeLockVertical) return;
    glm::vec3 angles = engine::EulerFromQuaternion(rotation);
    // Rounding to whole degrees, not to zero, keeps either facing: a yaw of 179.8 becomes 180 and
    // one of 0.3 becomes 0. Pitch is left as it is.
    angles.y = RoundHalfEven(angles.y);
    angles.z = RoundHalfEven(angles.z);
    body.SetRotation(engine::QuaternionFromEuler(angles));
}

void MotoDynamic::Jump() {
    if (_isJumping || _died) return;
    StartRoutine("Jump", C_Jump());
}

// The flag stays set from the crouch to the end of the lock time, and Jump ignores calls
// meanwhile. A bike without a rider skips the crouch but still gets the frame's impulse.
engine::Routine MotoDynamic::C_Jump() {
    if (_isJumping) co_return;
    _isJumping = true;
    const MotoPhysicsSettings& settings = motoPhysics;
    float accumulated = 0;
    if (_riderRigidbody) {
        while (accumulated < settings.jumpCrouchTime) {
            // Resolved anew after each wait, since the body may be gone by the time the routine
            // resumes.
            if (Rigidbody* rider = _riderRigidbody.TryGet())
                rider->AddForce(glm::vec3(0, -settings.jumpCrouchAcceleration, 0), ForceMode::Acceleration);
            accumulated += engine::Time::fixedDeltaTime;
            co_await engine::NextFixedStep();
        }
    }
    if (Moto* moto = _moto.TryGet()) moto->CharacterGrunt();
    co_await engine::WaitSeconds{settings.jumpStepDelay};
    if (Rigidbody* rider = _riderRigidbody.TryGet())
        rider->AddForce(glm::vec3(0, 1, 0) * rider->mass() * _jumpPower.value * settings.jumpRiderImpulseFactor,
                        ForceMode::Impulse);
    co_await engine::WaitSeconds{settings.jumpStepDelay};
    if (Rigidbody* body = _rigidbody.TryGet())
        body->AddForce(glm::vec3(0, 1, 0) * body->mass() * _jumpPower.value, ForceMode::Impulse);
    co_await engine::WaitSeconds{settings.jumpLockTime};
    _isJumping = false;
}

// Marks the death and announces it; the teardown is in OnDie. The flag is set before the event
// goes out, so a listener that calls Kill again does not raise a second one.
void MotoDynamic::Kill() {
    if (_died) return;
    _died = true;
    MotoDieGameEventData data;
    data.moto = _moto.TryGet();
    app::GameEventsRegistry::Invoke(data);
}

void MotoDynamic::OnDie() {
    // Comes first so that a jump in progress cannot push the bodies after death.
    StopAllRoutines();
    _died = true;
    throttle = 0;
    brake = 0;
    // Zero target and zero force leave the axles neither driven nor braked.
    for (const MotoWheelComponent& entry : _wheels) entry.wheel->UpdateMotor(0, 0);
    if (Rigidbody* rider = _riderRigidbody.TryGet()) rider->sceneObject().SetActive(false);
    if (engine::Transform* root = _root.TryGet()) {
        std::vector<engine::Joint*> joints;
        // Takes the joints on the root object alone; those on child objects stay in place.
        root->sceneObject().GetComponents(joints);
        for (engine::Joint* joint : joints) engine::ObjectStore::Instance().Destroy(*joint);
        std::vector<Rigidbody*> bodies;
        root->sceneObject().GetComponentsInChildren(bodies);
        // Lifts the plane lock, along with other constraints, so the wreck can tumble sideways.
        for (Rigidbody* body : bodies) body->SetConstraints(engine::RigidbodyConstraints::None);
    }
    engine::ObjectStore::Instance().Destroy(*this);
}

// Removes the controller alone; bodies, joints and the plane lock remain as they were.
void MotoDynamic::OnGhost() {
    engine::ObjectStore::Instance().Destroy(*this);
}

void MotoDynamic::Describe(engine::TypeBuilder<MotoDynamic>& type) {
    using D = MotoDynamic;
    type.Base<engine::SceneBehaviour>()
        .Field("_enginePower", &D::_enginePower)
        .Field("_engineSpeed", &D::_engineSpeed)
        .Field("_jumpPower", &D::_jumpPower)
        .Field("_tiltPower", &D::_tiltPower)
        .Field("_angularDragPower", &D::_angularDragPower)
        .Field("tilt", &D::tilt)
        .Field("throttle", &D::throttle)
        .Field("brake", &D::brake)
        .Field("_chain", &D::_chain)
        .Field("_centerOfMass", &D::_centerOfMass)
        .Field("_riderRigidbody", &D::_riderRigidbody)
        .Method("Jump", &D::Jump)
        .Method("Kill", &D::Kill)
        .Method("OnDie", &D::OnDie)
        .Method("OnGhost", &D::OnGhost);
}

}  // namespace mv8k::vehicles
