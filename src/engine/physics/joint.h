#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

class Rigidbody;
template <class T>
class TypeBuilder;

namespace internal {
class Builder;
struct JointNative;
}  // namespace internal

// Ties the body on its own object to the connected body, or to the world when none is set. Anchors are in the
// local space of each body; the axis is in the own body's local axes. Angles are in degrees.
class Joint : public SceneBehaviour {
public:
    ~Joint() override;

    Handle<Rigidbody> connectedBody() const { return _connectedBody; }
    void SetConnectedBody(Handle<Rigidbody> body);
    glm::vec3 anchor() const { return _anchor; }
    void SetAnchor(glm::vec3 anchor);
    glm::vec3 axis() const { return _axis; }
    void SetAxis(glm::vec3 axis);
    // When set, the connected anchor is wherever the anchor sits when the joint forms.
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // In the connected body's local space, or the world's without one; until the joint forms, an automatic
    // one is where the anchor sits now.
    glm::vec3 connectedAnchor() const;
    void SetConnectedAnchor(glm::vec3 anchor);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    internal::JointNative* native() const { return _native; }
    uint64_t frameVersion() const { return _frameVersion; }

    static void Describe(TypeBuilder<Joint>& type);

protected:
    Joint() = default;
    void OnAttached() override;
    void OnDestroyObject() override;
    void Reframe() { ++_frameVersion; }

private:
    friend class PhysicsWorld;
    friend class internal::Builder;

    Handle<Rigidbody> _connectedBody;
    glm::vec3 _anchor{0};
    glm::vec3 _axis{1, 0, 0};
    bool _autoConfigureConnectedAnchor = true;
    glm::vec3 _connectedAnchor{0};
    bool _enableCollision = false;
    uint64_t _frameVersion = 1;
    internal::JointNative* _native = nullptr;
};

// Drives the hinge toward a speed with at most `force` (N·m); with free spin it only ever speeds it up.
struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;
    bool freeSpin = false;
};

// Pulls the hinge toward an angle (degrees) with a stiffness (N·m/rad) and a damper (N·m·s/rad).
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

// The range of the hinge's angle (degrees), and how much of its speed it keeps when it hits an end.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
};

// Turns about the axis only.
class HingeJoint : public Joint {
public:
    bool useMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    const JointMotor& motor() const { return _motor; }
    void SetMotor(const JointMotor& motor);
    bool useSpring() const { return _useSpring; }
    void SetUseSpring(bool use);
    const JointSpring& spring() const { return _spring; }
    void SetSpring(const JointSpring& spring);
    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    const JointLimits& limits() const { return _limits; }
    void SetLimits(const JointLimits& limits);

    // The angle of the own body about the axis against the connected body (degrees), and its speed (deg/s).
    float angle() const;
    float velocity() const;

    static void Describe(TypeBuilder<HingeJoint>& type);

private:
    bool _useMotor = false;
    JointMotor _motor;
    bool _useSpring = false;
    JointSpring _spring;
    bool _useLimits = false;
    JointLimits _limits;
};

enum class ConfigurableJointMotion { Locked, Limited, Free };

// A spring toward the drive's target along one axis: stiffness (N/m or N·m/rad) and damper (N·s/m or
// N·m·s/rad). Zero for both turns the drive off.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
};

// A limit (m, or degrees for angles) and the share of speed kept when the joint hits it.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
};

// Makes a limit soft: spring (N/m) and damper (N·s/m); a spring of 0 keeps the limit hard.
struct SoftJointLimitSpring {
    float spring = 0;
    float damper = 0;
};

// Each of the three axes (the axis, the secondary axis and their cross product) and each turn about them is
// locked, limited or free. Linear limits are ±limit about the connected anchor; drives pull the own anchor
// toward the target offset along each axis. With angular limits it serves for ragdoll bones. Its public
// values take effect at the next step.
class ConfigurableJoint : public Joint {
public:
    glm::vec3 secondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(glm::vec3 axis);

    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;
    SoftJointLimitSpring linearLimitSpring;
    SoftJointLimit lowAngularXLimit;
    SoftJointLimit highAngularXLimit;
    SoftJointLimit angularYLimit;  // ±, below 90 degrees
    SoftJointLimit angularZLimit;
    JointDrive xDrive;
    JointDrive yDrive;
    JointDrive zDrive;
    JointDrive angularXDrive;
    JointDrive angularYZDrive;
    glm::vec3 targetPosition{0};  // m along the joint's axes
    glm::vec3 targetAngles{0};    // degrees about the joint's axes

    static void Describe(TypeBuilder<ConfigurableJoint>& type);

private:
    glm::vec3 _secondaryAxis{0, 1, 0};
};

}  // namespace mv8k::engine
