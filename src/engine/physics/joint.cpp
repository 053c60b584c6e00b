/*
 * Joints here hold settings and expose them to the type system, while the constraint itself is
 * reached through `_native`, which stays null until a friend class fills it. Changes to the
 * connected body, anchors, axes or collision flag go through setters that store the value and
 * raise `_frameVersion`, so a reader comparing versions can tell that the joint's frame is out of
 * date. Hinge motor, spring and limit settings, and the public values of a configurable joint, are
 * stored without raising it. The Describe methods register the same setters, so a property write
 * from content has the same effect as a call from code.
 */
#include "engine/physics/joint.h"

#include "engine/core/type_builder.h"
#include "engine/physics/internal/native.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

Joint::~Joint() = default;

void Joint::OnAttached() {
    PhysicsWorld::Instance().Register(*this);
}

// Leaves the physics world before the base class tears its part down, so the joint is still whole
// while Unregister works on it.
void Joint::OnDestroyObject() {
    PhysicsWorld::Instance().Unregister(*this);
    SceneBehaviour::OnDestroyObject();
}

// An empty handle is allowed and ties the joint to the world. As in the other reframing setters,
// the version goes up even when the new value equals the old one.
void Joint::SetConnectedBody(Handle<Rigidbody> body) {
    _connectedBody = std::move(body);
    Reframe();
}

void Joint::SetAnchor(glm::vec3 anchor) {
    _anchor = anchor;
    Reframe();
}

void Joint::SetAxis(glm::vec3 axis) {
    _axis = axis;
    Reframe();
}

// Turning this on leaves the stored connected anchor in place; it just stops being what
// connectedAnchor() reports until a constraint exists.
void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
    Reframe();
}

glm::vec3 Joint::connectedAnchor() const {
    // A manual anchor, or one whose constraint has formed, is read from the stored value. Working
    // it out again after that would make the result drift as the bodies move.
    if (!_autoConfigureConnectedAnchor || (_native && _native->constraint)) return _connectedAnchor;
    const glm::vec3 world = transform().TransformPoint(_anchor);
    const Rigidbody* connected = _connectedBody.TryGet();
    // With an anchor of (0, 1, 0) on an unrotated, unscaled object at (2, 0, 0), the world point
    // is (2, 1, 0). That is the answer without a connected body; one at (5, 0, 0), also unrotated
    // and unscaled, gives (-3, 1, 0).
    return connected ? connected->transform().InverseTransformPoint(world) : world;
}

void Joint::SetConnectedAnchor(glm::vec3 anchor) {
    _connectedAnchor = anchor;
    // An explicit anchor ends automatic placement, otherwise the getter would ignore it before the
    // joint forms. Setting the automatic flag after this call therefore overrides it again.
    _autoConfigureConnectedAnchor = false;
    Reframe();
}

// Raises the version as well, although no anchor or axis moves.
void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Reframe();
}

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.Base<SceneBehaviour>()
        .Property("connectedBody", &Joint::connectedBody, &Joint::SetConnectedBody)
        .Property("anchor", &Joint::anchor, &Joint::SetAnchor)
        .Property("axis", &Joint::axis, &Joint::SetAxis)
        .Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                  &Joint::SetAutoConfigureConnectedAnchor)
        .Property("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor)
        .Property("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision);
}

// Unlike the setters of Joint, the hinge's own only store, so changing a motor every step does not
// mark the frame as changed.
void HingeJoint::SetUseMotor(bool use) {
    _useMotor = use;
}

void HingeJoint::SetMotor(const JointMotor& motor) {
    _motor = motor;
}

void HingeJoint::SetUseSpring(bool use) {
    _useSpring = use;
}

void HingeJoint::SetSpring(const JointSpring& spring) {
    _spring = spring;
}

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    _limits = limits;
}

float HingeJoint::angle() const {
    if (!native() || !native()->constraint) return 0;
    // getAngle reads values cached in the constraint, so they are brought up to date with the
    // bodies' current transforms first. The hinge axis is the constraint's x axis, index 0, and
    // Bullet's radians become degrees.
    native()->constraint->calculateTransforms();
    return glm::degrees(native()->constraint->getAngle(0));
}

float HingeJoint::velocity() const {
    if (!native() || !native()->constraint) return 0;
    const auto& c = *native()->constraint;
    // Column 0 of the frame's basis is the hinge axis in world space, as of the constraint's last
    // calculateTransforms.
    const btVector3 axis = c.getCalculatedTransformA().getBasis().getColumn(0);
    const btVector3 relative = c.getRigidBodyA().getAngularVelocity() - c.getRigidBodyB().getAngularVelocity();
    // Only the share of the relative spin along the axis counts. If A turns at 3 rad/s about it
    // and B at 1, the result is 2 rad/s, about 114.6 degrees per second; it is negative when B is
    // the faster.
    return glm::degrees(static_cast<float>(relative.dot(axis)));
}

namespace {

// A field of a setting struct as a property of its own for content ("motor.force").
template <class J, class S, class F>
auto Part(const S& (J::*get)() const, void (J::*set)(const S&), F S::*field) {
    // Both lambdas capture the member pointers by value, since they are kept by the type
    // description after this function returns.
    return std::make_pair([get, field](J& joint) { return (joint.*get)().*field; },
                          [get, set, field](J& joint, F value) {
                              // The getter gives a const reference, so the whole struct is copied,
                              // changed and handed to the setter, which leaves the other fields as
                              // they were. Writing 20 to "motor.force" on a motor of {90, 10,
                              // false} calls SetMotor with {90, 20, false}.
                              S copy = (joint.*get)();
                              copy.*field = value;
                              (joint.*set)(copy);
                          });
}

template <class J, class P>
void AddPart(TypeBuilder<J>& type, std::string name, P part) {
    type.Property(std::move(name), part.first, part.second);
}

}  // namespace

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
    using H = HingeJoint;
    // The angle and velocity have no setter, as they are measured from the constraint.
    type.Base<Joint>()
        .Property("useMotor", &H::useMotor, &H::SetUseMotor)
        .Property("useSpring", &H::useSpring, &H::SetUseSpring)
        .Property("useLimits", &H::useLimits, &H::SetUseLimits)
        .Property("angle", &H::angle)
        .Property("velocity", &H::velocity);
    AddPart(type, "motor.targetVelocity", Part(&H::motor, &H::SetMotor, &JointMotor::targetVelocity));
    AddPart(type, "motor.force", Part(&H::motor, &H::SetMotor, &JointMotor::force));
    AddPart(type, "motor.freeSpin", Part(&H::motor, &H::SetMotor, &JointMotor::freeSpin));
    AddPart(type, "spring.spring", Part(&H::spring, &H::SetSpring, &JointSpring::spring));
    AddPart(type, "spring.damper", Part(&H::spring, &H::SetSpring, &JointSpring::damper));
    AddPart(type, "spring.targetPosition", Part(&H::spring, &H::SetSpring, &JointSpring::targetPosition));
    AddPart(type, "limits.min", Part(&H::limits, &H::SetLimits, &JointLimits::min));
    AddPart(type, "limits.max", Part(&H::limits, &H::SetLimits, &JointLimits::max));
    AddPart(type, "limits.bounciness", Part(&H::limits, &H::SetLimits, &JointLimits::bounciness));
}

// The secondary axis helps define the joint's frame, so it reframes like the main axis does.
void ConfigurableJoint::SetSecondaryAxis(glm::vec3 axis) {
    _secondaryAxis = axis;
    Reframe();
}

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type) {
    using C = ConfigurableJoint;
    type.Base<Joint>()
        .Property("secondaryAxis", &C::secondaryAxis, &C::SetSecondaryAxis)
        .Field("xMotion", &C::xMotion)
        .Field("yMotion", &C::yMotion)
        .Field("zMotion", &C::zMotion)
        .Field("angularXMotion", &C::angularXMotion)
        .Field("angularYMotion", &C::angularYMotion)
        .Field("angularZMotion", &C::angularZMotion)
        .Field("targetPosition", &C::targetPosition)
        .Field("targetAngles", &C::targetAngles);
    // Limits and drives as flat fields: "xDrive.positionSpring" and so on.
    const auto limit = [&](std::string name, SoftJointLimit C::*member) {
        // Captures `member` by value because the accessors outlive this helper's call. Writes go
        // straight to the public field, with no setter and no new frame version.
        type.Property(
            name + ".limit", [member](C& j) { return (j.*member).limit; },
            [member](C& j, float v) { (j.*member).limit = v; });
        type.Property(
            name + ".bounciness", [member](C& j) { return (j.*member).bounciness; },
            [member](C& j, float v) { (j.*member).bounciness = v; });
    };
    limit("linearLimit", &C::linearLimit);
    limit("lowAngularXLimit", &C::lowAngularXLimit);
    limit("highAngularXLimit", &C::highAngularXLimit);
    limit("angularYLimit", &C::angularYLimit);
    limit("angularZLimit", &C::angularZLimit);
    type.Property(
        "linearLimitSpring.spring", [](C& j) { return j.linearLimitSpring.spring; },
        [](C& j, float v) { j.linearLimitSpring.spring = v; });
    type.Property(
        "linearLimitSpring.damper", [](C& j) { return j.linearLimitSpring.damper; },
        [](C& j, float v) { j.linearLimitSpring.damper = v; });
    const auto drive = [&](std::string name, JointDrive C::*member) {
        type.Property(
            name + ".positionSpring", [member](C& j) { return (j.*member).positionSpring; },
            [member](C& j, float v) { (j.*member).positionSpring = v; });
        type.Property(
            name + ".positionDamper", [member](C& j) { return (j.*member).positionDamper; },
            [member](C& j, float v) { (j.*member).positionDamper = v; });
    };
    drive("xDrive", &C::xDrive);
    drive("yDrive", &C::yDrive);
    drive("zDrive", &C::zDrive);
    drive("angularXDrive", &C::angularXDrive);
    drive("angularYZDrive", &C::angularYZDrive);
}

}  // namespace mv8k::engine
