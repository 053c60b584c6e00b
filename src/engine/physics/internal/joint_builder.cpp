/*
 * Keeps one six-axis Bullet constraint in line with each joint of a world: builds it, drops it
 * when the bodies or frames it rests on change, and writes limits, springs and motors onto the
 * live one. SyncJoints decides whether a joint may hold and calls DestroyJoint and CreateJoint,
 * which leave in JointNative the bodies, centres and versions that the next pass compares.
 * TuneJoint then copies the joint's settings without a rebuild. DriveJoint has to follow it, as
 * tuning a hinge sets its motor from useMotor again.
 */
#include <cmath>

#include "engine/physics/internal/builder.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::engine::internal {

namespace {

// The constraint counts its axes 0 to 2 for sliding and 3 to 5 for turning. FrameRotation lays the
// joint's axis along x, so axis 3 is the turn about it.
constexpr int angularX = 3;

// Without a body the joint hangs on the world, whose frame has its origin at zero, so nothing is
// to be subtracted.
glm::vec3 CenterOfMass(const Rigidbody* body) {
    return body ? body->centerOfMass() : glm::vec3(0);
}

// The joint's axes as a rotation: x along the axis, y along the secondary axis made square to it.
glm::quat FrameRotation(glm::vec3 axis, glm::vec3 secondary) {
    glm::vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
    // Takes out the part along x: with x (1,0,0) and a secondary of (1,1,0), y becomes (0,1,0).
    glm::vec3 y = secondary - x * glm::dot(x, secondary);
    // A secondary axis parallel to x, or zero, leaves nothing to normalize. A world axis stands
    // in, z instead of y once x leans close to y, so that the cross product cannot vanish: x
    // (0,1,0) gives y (0,0,1).
    if (glm::length(y) < 1e-6f) {
        y = glm::cross(std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1), x);
        y = glm::cross(x, y);
    }
    y = glm::normalize(y);
    const glm::vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

// Low and high are metres on axes 0 to 2 and radians on 3 to 5. Equal ends hold the axis still; a
// low end above the high one, as in 1 and -1, is how the library marks an axis without limits.
void SetLimit(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion motion, float low, float high) {
    switch (motion) {
        case ConfigurableJointMotion::Locked: c.setLimit(axis, 0, 0); break;
        case ConfigurableJointMotion::Limited: c.setLimit(axis, low, high); break;
        case ConfigurableJointMotion::Free: c.setLimit(axis, 1, -1); break;
    }
}

void SetDrive(btGeneric6DofSpring2Constraint& c, int axis, const JointDrive& drive, float target, bool locked) {
    // A damper alone is enough to switch the drive on. A locked axis needs none, since its stops
    // hold it.
    const bool on = !locked && (drive.positionSpring > 0 || drive.positionDamper > 0);
    c.enableSpring(axis, on);
    if (!on) return;
    // The false keeps the library from lowering the stiffness to suit the step length; the damping
    // below is passed on the same way.
    c.setStiffness(axis, drive.positionSpring, false);
    c.setDamping(axis, drive.positionDamper, false);
    c.setEquilibriumPoint(axis, target);
}

// Locks the three sliding axes and two of the turning ones, which leaves the turn about the
// joint's axis. The hinge's angles are in degrees and the constraint's in radians, hence the
// conversions.
void TuneHinge(btGeneric6DofSpring2Constraint& c, const HingeJoint& hinge) {
    for (int axis = 0; axis < 3; ++axis) c.setLimit(axis, 0, 0);
    c.setLimit(4, 0, 0);
    c.setLimit(5, 0, 0);
    const JointLimits& limits = hinge.limits();
    if (hinge.useLimits())
        c.setLimit(angularX, glm::radians(limits.min), glm::radians(limits.max));
    else
        c.setLimit(angularX, 1, -1);
    c.setBounce(angularX, limits.bounciness);
    const JointSpring& spring = hinge.spring();
    c.enableSpring(angularX, hinge.useSpring());
    if (hinge.useSpring()) {
        c.setStiffness(angularX, spring.spring, false);
        c.setDamping(angularX, spring.damper, false);
        c.setEquilibriumPoint(angularX, glm::radians(spring.targetPosition));
    }
    const JointMotor& motor = hinge.motor();
    c.enableMotor(angularX, hinge.useMotor());
    c.setTargetVelocity(angularX, glm::radians(motor.targetVelocity));
    c.setMaxMotorForce(angularX, motor.force);
}

void TuneConfigurable(btGeneric6DofSpring2Constraint& c, const ConfigurableJoint& joint, float h, float erp) {
    const ConfigurableJointMotion linear[3] = {joint.xMotion, joint.yMotion, joint.zMotion};
    const JointDrive* drives[3] = {&joint.xDrive, &joint.yDrive, &joint.zDrive};
    // A soft limit: the spring and damper as error reduction and give of the stop.
    const float k = joint.linearLimitSpring.spring;
    const float d = joint.linearLimitSpring.damper;
    const bool soft = k > 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float limit = joint.linearLimit.limit;
        SetLimit(c, axis, linear[axis], -limit, limit);
        c.setBounce(axis, joint.linearLimit.bounciness);
        // With a step h of 0.005, spring 1000 and damper 5, h * k is 5: the stop corrects 5 / 10 =
        // 0.5 of the error per step and gives by 1 / 10 = 0.1. A stiffer spring brings the first
        // nearer 1 and the second nearer 0. Testing k > 0 first also keeps the divisor above zero.
        c.setParam(BT_CONSTRAINT_STOP_ERP, soft ? h * k / (h * k + d) : erp, axis);
        if (soft) c.setParam(BT_CONSTRAINT_STOP_CFM, 1 / (h * k + d), axis);
        // The constraint measures the connected anchor from the own one; the target is the other way round.
        SetDrive(c, axis, *drives[axis], -joint.targetPosition[axis], linear[axis] == ConfigurableJointMotion::Locked);
    }
    SetLimit(c, 3, joint.angularXMotion, glm::radians(joint.lowAngularXLimit.limit),
             glm::radians(joint.highAngularXLimit.limit));
    c.setBounce(3, joint.lowAngularXLimit.bounciness);
    const float y = glm::radians(joint.angularYLimit.limit);
    const float z = glm::radians(joint.angularZLimit.limit);
    SetLimit(c, 4, joint.angularYMotion, -y, y);
    c.setBounce(4, joint.angularYLimit.bounciness);
    SetLimit(c, 5, joint.angularZMotion, -z, z);
    c.setBounce(5, joint.angularZLimit.bounciness);
    const glm::vec3 angles = glm::radians(joint.targetAngles);
    SetDrive(c, 3, joint.angularXDrive, angles.x, joint.angularXMotion == ConfigurableJointMotion::Locked);
    SetDrive(c, 4, joint.angularYZDrive, angles.y, joint.angularYMotion == ConfigurableJointMotion::Locked);
    SetDrive(c, 5, joint.angularYZDrive, angles.z, joint.angularZMotion == ConfigurableJointMotion::Locked);
}

// The body on the joint's object: looked up again only when a component may have come or gone (the structure count
// moved) or the one found is being destroyed, as the lookup passes over those.
Rigidbody* OwnBodyOf(JointNative& n) {
    const uint64_t structure = SceneChanges::structure();
    // A lookup that found nothing is remembered too, so a joint without a body does not search
    // again until the structure count moves.
    if (n.ownStructure != structure || (n.ownBody && n.ownBody->isDestroying())) {
        n.ownBody = n.joint->GetComponent<Rigidbody>();
        n.ownStructure = structure;
    }
    return n.ownBody;
}

}  // namespace

void Builder::SyncJoints(WorldNative& world) {
    for (Joint* joint : world.joints) {
        JointNative& n = *joint->_native;
        Rigidbody* own = OwnBodyOf(n);
        // The handle read in place: a copy of it would count a reference up and down for each joint and step.
        const Handle<Rigidbody>& connectedBody = joint->_connectedBody;
        Rigidbody* connected = connectedBody.TryGet();
        // A joint whose connected body is gone holds nothing (it does not fall back on the world).
        const bool want = joint->isActiveAndEnabled() && own && own->_native->inWorld && connected != own &&
                          !connectedBody.isDestroyed() && (!connected || connected->_native->inWorld);
        // DestroyJoint leaves the frames in the JointNative, so a joint that is switched off and
        // on again with the same bodies and frame version comes back with its old rest pose, not
        // the pose of that moment.
        if (!want) {
            DestroyJoint(world, n);
            continue;
        }
        // The constraint's frames are measured from the centres of mass, so a shifted centre makes
        // them stale even though the anchors have not moved.
        const bool moved = n.ownCenter != CenterOfMass(own) || n.connectedCenter != CenterOfMass(connected);
        if (n.constraint && (n.own != own || n.connected != connected || n.frameVersion != joint->_frameVersion ||
                             n.enableCollision != joint->_enableCollision || moved))
            DestroyJoint(world, n);
        if (!n.constraint) CreateJoint(world, n);
    }
}

// Needs a body on the joint's object that is in the world, and the same of a connected one;
// SyncJoints has checked this.
void Builder::CreateJoint(WorldNative& world, JointNative& n) {
    Joint& joint = *n.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* connected = joint._connectedBody.TryGet();
    // The frames are taken from the current poses only for new bodies or a new frame version. A
    // rebuild for a moved centre or a changed collision flag keeps them; otherwise a joint bent at
    // that moment would take the bend as its rest pose.
    if (n.frameVersion != joint._frameVersion || n.own != own || n.connected != connected) {
        const Transform& ownTransform = own->transform();
        const glm::quat ownTurn = glm::normalize(ownTransform.rotation());
        const glm::vec3 worldAnchor = ownTransform.TransformPoint(joint._anchor);
        const auto* configurable = joint.As<ConfigurableJoint>();
        // Undoes position and rotation but not scale, as the simulated body has none: an anchor of
        // (1,0,0) on an object scaled by 2 ends up at (2,0,0).
        n.ownPosition = glm::inverse(ownTurn) * (worldAnchor - ownTransform.position());
        n.ownRotation = FrameRotation(joint._axis, configurable ? configurable->secondaryAxis() : glm::vec3(0, 1, 0));
        const glm::quat worldTurn = ownTurn * n.ownRotation;
        const glm::vec3 framePosition = connected ? connected->transform().position() : glm::vec3(0);
        const glm::quat frameTurn =
            connected ? glm::normalize(connected->transform().rotation()) : glm::quat(1, 0, 0, 0);
        // Configured automatically, both anchors are the same world point, and the result is
        // written back in the connected object's own scaled space. Given by hand, they may lie
        // apart, and the constraint then pulls them together.
        if (joint._autoConfigureConnectedAnchor) {
            joint._connectedAnchor =
                connected ? connected->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
            n.connectedPosition = glm::inverse(frameTurn) * (worldAnchor - framePosition);
        } else {
            const glm::vec3 world =
                connected ? connected->transform().TransformPoint(joint._connectedAnchor) : joint._connectedAnchor;
            n.connectedPosition = glm::inverse(frameTurn) * (world - framePosition);
        }
        // Both frames have the same world rotation when the joint forms, so its angles start at
        // zero and limits and targets count from that pose.
        n.connectedRotation = glm::normalize(glm::inverse(frameTurn) * worldTurn);
        n.frameVersion = joint._frameVersion;
    }
    // What SyncJoints compares against, so it is recorded even when the frames were kept.
    n.own = own;
    n.connected = connected;
    n.ownCenter = CenterOfMass(own);
    n.connectedCenter = CenterOfMass(connected);
    n.enableCollision = joint._enableCollision;
    // Bullet puts a body's origin at its centre of mass: an anchor at (0,1,0) with the centre at
    // (0,0.25,0) goes in as (0,0.75,0).
    const btTransform frameA(ToBt(n.ownRotation), ToBt(n.ownPosition - n.ownCenter));
    const btTransform frameB(ToBt(n.connectedRotation), ToBt(n.connectedPosition - n.connectedCenter));
    btRigidBody& other = connected ? *connected->_native->body : btTypedConstraint::getFixedBody();
    n.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*own->_native->body, other, frameA, frameB, RO_XYZ);
    // The second argument switches off collisions between the two bodies, hence the negation.
    world.world->addConstraint(n.constraint.get(), !n.enableCollision);
}

// Does nothing without a constraint, so SyncJoints may call it on every pass for an unwanted
// joint. The world holds a bare pointer, so the constraint must leave it before being freed.
void Builder::DestroyJoint(WorldNative& world, JointNative& n) {
    if (!n.constraint) return;
    world.world->removeConstraint(n.constraint.get());
    n.constraint.reset();
}

void Builder::TuneJoint(WorldNative&, JointNative& n, float h, float erp) {
    if (!n.constraint) return;
    btGeneric6DofSpring2Constraint& c = *n.constraint;
    // Comes first, as TuneConfigurable may replace the value on the sliding axes for a soft limit.
    // A joint of neither kind below keeps the limits its constraint was made with.
    for (int axis = 0; axis < 6; ++axis) c.setParam(BT_CONSTRAINT_STOP_ERP, erp, axis);
    if (auto* hinge = n.joint->As<HingeJoint>())
        TuneHinge(c, *hinge);
    else if (auto* configurable = n.joint->As<ConfigurableJoint>())
        TuneConfigurable(c, *configurable, h, erp);
}

void Builder::DriveJoint(JointNative& n) {
    if (!n.constraint) return;
    auto* hinge = n.joint->As<HingeJoint>();
    if (!hinge || !hinge->useMotor() || !hinge->motor().freeSpin) return;
    // Free spin: the motor only ever speeds the hinge up toward its target.
    const float target = hinge->motor().targetVelocity;
    const float speed = hinge->velocity();
    // With a target of 360, a speed of 400 counts as reached and the motor lets go; with -360, a
    // speed of -100 does not and it keeps pushing.
    const bool reached = target >= 0 ? speed >= target : speed <= target;
    // Only the switch changes here; target speed and force stay as TuneHinge set them.
    n.constraint->enableMotor(angularX, !reached);
}

}  // namespace mv8k::engine::internal
