#include "engine/physics/joint.h"

#include <cmath>

#include "physics_fixture.h"

namespace mv8k::engine {
namespace {

class JointTest : public PhysicsTest {
protected:
    // A wheel on an axle along x, held by the world.
    HingeJoint& Wheel(SceneObject*& object) {
        object = &Ball("wheel", {0, 1, 0}, 0.35f, 2);
        BodyOf(*object).SetInertiaTensor({0.2f, 0.2f, 0.2f});
        BodyOf(*object).SetMaxAngularVelocity(1000);
        BodyOf(*object).SetAngularDrag(0);
        auto& hinge = object->AddComponent<HingeJoint>();
        hinge.SetAxis({1, 0, 0});
        return hinge;
    }
};

TEST_F(JointTest, HingeMotorSpinsAWheelUpToItsTargetWithItsTorque) {
    SceneObject* wheel = nullptr;
    HingeJoint& hinge = Wheel(wheel);
    hinge.SetUseMotor(true);
    // 0.2 N·m on 0.2 kg·m² gives 1 rad/s²: half a second reaches 0.5 rad/s, short of the target.
    hinge.SetMotor({.targetVelocity = 360, .force = 0.2f});
    Run(0.5f);
    EXPECT_NEAR(BodyOf(*wheel).angularVelocity().x, 0.5f, 0.02f);
    hinge.SetMotor({.targetVelocity = 360, .force = 50});
    Run(0.5f);
    EXPECT_NEAR(BodyOf(*wheel).angularVelocity().x, glm::radians(360.0f), 0.01f);
    EXPECT_NEAR(hinge.velocity(), 360, 1);
    const float angle = hinge.angle();
    world().Step(0.02f);
    EXPECT_NEAR(hinge.angle() - angle, 360 * 0.02f, 0.1f);
    // The axle holds: the wheel neither falls nor wobbles.
    EXPECT_NEAR(wheel->transform().position().y, 1, 1e-3f);
    EXPECT_NEAR(BodyOf(*wheel).angularVelocity().y, 0, 1e-3f);

    // Free spin never brakes a wheel that is faster than the target.
    hinge.SetMotor({.targetVelocity = 90, .force = 50, .freeSpin = true});
    Run(0.2f);
    EXPECT_NEAR(BodyOf(*wheel).angularVelocity().x, glm::radians(360.0f), 0.05f);
    hinge.SetMotor({.targetVelocity = 0, .force = 50});
    Run(0.2f);
    EXPECT_NEAR(BodyOf(*wheel).angularVelocity().x, 0, 0.01f);
}

TEST_F(JointTest, AMotorTurnsAWheelAgainstABodyWithoutColliders) {
    auto& fork = SceneObject::Create("fork");
    fork.transform().SetPosition({0, 1, 0});
    Rigidbody& carrier = fork.AddComponent<Rigidbody>();
    carrier.SetInertiaTensor({1, 1, 1});
    carrier.SetUseGravity(false);
    carrier.SetAngularDrag(0);
    SceneObject* wheel = nullptr;
    HingeJoint& hinge = Wheel(wheel);
    BodyOf(*wheel).SetUseGravity(false);
    hinge.SetConnectedBody(&carrier);
    hinge.SetUseMotor(true);
    hinge.SetMotor({.targetVelocity = 180, .force = 1});
    Run(1);
    // The wheel and the carrier turn apart, their spins in the ratio of their inertias.
    const float spin = BodyOf(*wheel).angularVelocity().x;
    EXPECT_GT(spin, 1);
    EXPECT_NEAR(carrier.angularVelocity().x, -0.2f * spin, 1e-3f);
    EXPECT_NEAR(hinge.velocity(), 180, 1);
    EXPECT_NEAR(glm::length(wheel->transform().position() - fork.transform().position()), 0, 1e-3f);
}

TEST_F(JointTest, HingeSpringPullsToItsTargetAndLimitsHold) {
    SceneObject* wheel = nullptr;
    HingeJoint& hinge = Wheel(wheel);
    hinge.SetUseSpring(true);
    hinge.SetSpring({.spring = 20, .damper = 2, .targetPosition = 30});
    Run(3);
    EXPECT_NEAR(hinge.angle(), 30, 1);

    SceneObject* limited = nullptr;
    HingeJoint& stop = Wheel(limited);
    limited->transform().SetPosition({3, 1, 0});
    stop.SetUseLimits(true);
    stop.SetLimits({.min = -10, .max = 10});
    BodyOf(*limited).SetAngularVelocity({5, 0, 0});
    float widest = 0;
    for (int i = 0; i < 50; ++i) {
        world().Step(0.02f);
        widest = std::max(widest, std::abs(stop.angle()));
    }
    // Without bounce the stop holds the wheel at its end.
    EXPECT_LT(widest, 10.5f);
    EXPECT_GT(widest, 8);
    EXPECT_NEAR(BodyOf(*limited).angularVelocity().x, 0, 1e-3f);
}

TEST_F(JointTest, ConfigurableJointDrivesAndLimitsAlongItsAxes) {
    auto& base = Box("base", {0, 0, 0}, {1, 0.2f, 1}, 5);
    BodyOf(base).SetIsKinematic(true);
    auto& slider = Box("slider", {0, 1, 0}, {0.2f, 0.2f, 0.2f}, 1);
    auto& joint = slider.AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(&BodyOf(base));
    EXPECT_NEAR(joint.connectedAnchor().y, 1, 1e-5f);  // before it forms
    joint.SetAxis({0, 1, 0});
    joint.SetSecondaryAxis({0, 0, 1});
    joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
    joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = ConfigurableJointMotion::Locked;
    joint.xMotion = ConfigurableJointMotion::Limited;
    joint.linearLimit.limit = 0.3f;
    // Gravity pulls the slider down its axis until the limit stops it.
    Run(1);
    EXPECT_NEAR(slider.transform().position().y, 0.7f, 0.01f);
    EXPECT_NEAR(slider.transform().position().z, 0, 1e-3f);
    // A stiff drive holds it at its target against gravity.
    joint.xMotion = ConfigurableJointMotion::Free;
    joint.xDrive = {.positionSpring = 2000, .positionDamper = 100};
    joint.targetPosition = {0.5f, 0, 0};
    Run(2);
    EXPECT_NEAR(slider.transform().position().y, 1.5f - 9.81f / 2000, 0.01f);
    // Its connected anchor was taken where the joint formed.
    EXPECT_NEAR(joint.connectedAnchor().y, 1, 1e-5f);
}

TEST_F(JointTest, AngularLimitsHoldARagdollBone) {
    auto& shoulder = Box("shoulder", {0, 2, 0}, {0.3f, 0.3f, 0.3f}, 1);
    BodyOf(shoulder).SetIsKinematic(true);
    auto& arm = SceneObject::Create("arm");
    arm.transform().SetPosition({0, 2, 0});
    auto& bone = Box("bone", {0, 2, 0.5f}, {0.1f, 0.1f, 0.8f}, 0, &arm.transform());
    (void)bone;
    Rigidbody& body = arm.AddComponent<Rigidbody>();
    auto& joint = arm.AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(&BodyOf(shoulder));
    joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
    joint.angularXMotion = ConfigurableJointMotion::Limited;
    joint.lowAngularXLimit.limit = -20;
    joint.highAngularXLimit.limit = 20;
    joint.angularYMotion = joint.angularZMotion = ConfigurableJointMotion::Limited;
    joint.angularYLimit.limit = joint.angularZLimit.limit = 10;
    Run(2);
    // The arm sticks out along z and hangs at its limit of 20 degrees below level, still at the shoulder.
    const glm::vec3 along = arm.transform().forward();
    EXPECT_NEAR(glm::degrees(std::asin(-along.y)), 20, 1.5f);
    EXPECT_NEAR(glm::length(arm.transform().position() - glm::vec3(0, 2, 0)), 0, 0.01f);
    EXPECT_LT(glm::length(body.angularVelocity()), 0.05f);
}

TEST_F(JointTest, JoinedBodiesIgnoreEachOtherAndTheJointGoesWithItsBody) {
    auto& a = Box("a", {0, 0, 0}, {1, 1, 1}, 1);
    auto& b = Box("b", {0, 0.5f, 0}, {1, 1, 1}, 1);  // overlapping
    BodyOf(a).SetUseGravity(false);
    BodyOf(b).SetUseGravity(false);
    auto& joint = b.AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(&BodyOf(a));
    Run(0.2f);
    EXPECT_LT(glm::length(BodyOf(b).velocity()), 1e-4f);

    b.SetActive(false);
    Run(0.1f);
    b.SetActive(true);
    joint.SetEnableCollision(true);
    Run(0.2f);
    EXPECT_GT(glm::length(BodyOf(b).velocity() - BodyOf(a).velocity()), 0.1f);

    // With the connected body gone the joint lets go, and does not pin its body to the world.
    joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
    Run(0.1f);
    const glm::vec3 moving = BodyOf(b).velocity();
    ObjectStore::Instance().DestroyImmediate(a);
    BodyOf(b).SetUseGravity(true);
    Run(0.2f);
    EXPECT_NEAR(BodyOf(b).velocity().y, moving.y - 9.81f * 0.2f, 0.05f);
}

TEST_F(JointTest, AJointTakesTheBodyOfItsObjectAsItComesAndLetsGoAsItIsDestroyed) {
    auto& anchor = Box("anchor", {0, 2, 0}, {1, 1, 1}, 1);
    BodyOf(anchor).SetIsKinematic(true);
    auto& hanging = Box("hanging", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    auto& joint = hanging.AddComponent<ConfigurableJoint>();
    joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
    joint.SetConnectedBody(&BodyOf(anchor));
    Run(0.1f);  // no body on its object: the joint holds nothing

    hanging.AddComponent<Rigidbody>().SetMass(1);
    Run(0.3f);
    EXPECT_NEAR(hanging.transform().position().y, 0.5f, 0.01f);

    // Marked for destruction, the body is no longer the joint's, though it is still on the object and falls.
    ObjectStore::Instance().Destroy(BodyOf(hanging));
    Run(0.3f);
    EXPECT_LT(hanging.transform().position().y, 0.2f);
}

}  // namespace
}  // namespace mv8k::engine
