// Six bodies on springs, slides and hinges: a frame with a rider, a swing arm, a fork and two wheels.
#include <cmath>

#include "physics_fixture.h"

namespace mv8k::engine {
namespace {

constexpr int rigLayer = 9;
// What stays free is movement in the YZ plane and rotation about X, so the rig can roll forward,
// bob and pitch but cannot tip sideways or steer.
constexpr auto planeLock = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY |
                           RigidbodyConstraints::FreezeRotationZ;

class JointedRigTest : public PhysicsTest {
protected:
    // Reuses the body that Box or Ball has already added for a positive mass, and adds one to a
    // bare object such as the arm or fork. Either way the mass and inertia given here replace what
    // the body had.
    Rigidbody& Part(SceneObject& object, float mass, glm::vec3 inertia) {
        object.SetLayer(rigLayer);
        auto& body =
            object.GetComponent<Rigidbody>() ? *object.GetComponent<Rigidbody>() : object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetInertiaTensor(inertia);
        body.SetAngularDrag(0);
        body.SetSleepThreshold(0);
        body.SetConstraints(planeLock);
        body.SetMaxAngularVelocity(100);
        return body;
    }

    void SetUp() override {
        // The parts share one layer that does not collide with itself, so joints alone hold them
        // together.
        world().IgnoreLayerCollision(rigLayer, rigLayer);
        // The top face lies at y = -0.5 + 0.5 = 0, so wheels of radius 0.35 centred at y = 0.35
        // start just touching it.
        auto& ground = Box("ground", {0, -0.5f, 0}, {4, 1, 200});
        auto& grip = ObjectStore::Instance().New<PhysicsMaterial>();
        grip.staticFriction = 1.2f;
        grip.dynamicFriction = 1;
        // Ground and wheels carry this same material, so the factors multiply: 1.2 * 1.2 = 1.44
        // static and 1 * 1 = 1 dynamic.
        grip.frictionCombine = PhysicsMaterialCombine::Multiply;
        ground.GetComponent<Collider>()->SetSharedMaterial(&grip);
        // Must be set before the Wheel calls below, which put this material on their colliders.
        tyre = &grip;

        frame = &Part(Box("frame", {0, 0.45f, -0.03f}, {0.24f, 0.24f, 0.5f}, 10), 10, {7, 1, 1});
        rider = &Part(Ball("rider", {0, 1.25f, 0}, 0.25f, 4), 4, glm::vec3(0.4f));
        auto& seat = rider->sceneObject().AddComponent<ConfigurableJoint>();
        seat.SetConnectedBody(frame);
        // With X pointing up and the secondary axis along world Z, the joint's x motion is
        // vertical, its y motion runs fore and aft, and its z motion is sideways.
        seat.SetAxis({0, 1, 0});
        seat.SetSecondaryAxis({0, 0, 1});
        seat.zMotion = ConfigurableJointMotion::Locked;  // depth
        seat.xMotion = seat.yMotion = ConfigurableJointMotion::Limited;
        seat.angularXMotion = seat.angularYMotion = seat.angularZMotion = ConfigurableJointMotion::Locked;
        seat.linearLimit.limit = 0.2f;
        // The rider's 4 kg press this spring by about 4 * 9.81 / 1200 = 0.033 m, well inside the
        // 0.2 m limit.
        seat.xDrive = {.positionSpring = 1200, .positionDamper = 80};
        seat.yDrive = {.positionSpring = 900, .positionDamper = 80};

        auto& arm = SceneObject::Create("arm");
        arm.transform().SetPosition({0, 0.40f, -0.425f});
        Rigidbody& armBody = Part(arm, 1.5f, glm::vec3(1));
        auto& pivot = arm.AddComponent<HingeJoint>();
        pivot.SetConnectedBody(frame);
        // In world space the anchor is (0, 0.45, -0.15), inside the frame box and 0.55 m ahead of
        // the rear wheel's centre.
        pivot.SetAnchor({0, 0.05f, 0.275f});
        pivot.SetUseSpring(true);
        pivot.SetSpring({.spring = 450, .damper = 40});
        pivot.SetUseLimits(true);
        pivot.SetLimits({.min = -20, .max = 20});

        auto& fork = SceneObject::Create("fork");
        fork.transform().SetPosition({0, 0.35f, 0.7f});
        Rigidbody& forkBody = Part(fork, 1.5f, glm::vec3(1));
        auto& slide = fork.AddComponent<ConfigurableJoint>();
        slide.SetConnectedBody(frame);
        const float rake = glm::radians(25.0f);
        // A unit vector leaning 25 degrees back from vertical, about (0, 0.906, -0.423). The other
        // two directions and all rotation are locked, so the fork can only slide along this line.
        slide.SetAxis({0, std::cos(rake), -std::sin(rake)});
        slide.yMotion = slide.zMotion = ConfigurableJointMotion::Locked;
        slide.angularXMotion = slide.angularYMotion = slide.angularZMotion = ConfigurableJointMotion::Locked;
        slide.xMotion = ConfigurableJointMotion::Limited;
        slide.linearLimit.limit = 0.11f;
        slide.xDrive = {.positionSpring = 1300, .positionDamper = 110};

        // The wheels hang on the arm and the fork, not on the frame, so ground loads reach the
        // frame through the pivot spring and the slide spring.
        rear = &Wheel("rear", -0.7f, armBody);
        front = &Wheel("front", 0.7f, forkBody);
    }

    HingeJoint& Wheel(std::string name, float z, Rigidbody& carrier) {
        auto& wheel = Ball(std::move(name), {0, 0.35f, z}, 0.35f, 2);
        Part(wheel, 2, glm::vec3(0.2f))
            .SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY |
                            RigidbodyConstraints::FreezeRotationZ);
        wheel.GetComponent<Collider>()->SetSharedMaterial(tyre);
        auto& axle = wheel.AddComponent<HingeJoint>();
        axle.SetConnectedBody(&carrier);
        return axle;
    }

    // The forward vector's y is the sine of its elevation; negated, a lowered nose counts as
    // positive, so y = -0.5 gives 30 degrees. The clamp keeps rounding just past 1 from turning
    // asin into NaN.
    float Pitch() const { return glm::degrees(std::asin(glm::clamp(-frame->transform().forward().y, -1.f, 1.f))); }

    // These pointers own nothing and stay null until SetUp has built the rig.
    PhysicsMaterial* tyre = nullptr;
    Rigidbody* frame = nullptr;
    Rigidbody* rider = nullptr;
    HingeJoint* rear = nullptr;
    HingeJoint* front = nullptr;
};

TEST_F(JointedRigTest, SettlesOnItsSpringsAndRidesOffUnderPower) {
    Run(2);
    const float height = frame->position().y;
    EXPECT_NEAR(0.45f - height, 0.048f, 0.01f);  // the sag of the springs under the bike's weight
    EXPECT_LT(glm::length(frame->velocity()), 0.01f);
    EXPECT_LT(std::abs(Pitch()), 3);
    for (HingeJoint* axle : {rear, front}) {
        // The anchor as the carrier places it must coincide with the wheel's own centre, which
        // shows that the axle has not been pulled apart.
        const glm::vec3 at = axle->connectedBody()->transform().TransformPoint(axle->connectedAnchor());
        EXPECT_LT(glm::length(at - axle->transform().position()), 0.01f) << axle->sceneObject().name();
        EXPECT_TRUE(axle->GetComponent<Collider>() != nullptr);
    }

    rear->SetUseMotor(true);
    rear->SetMotor({.targetVelocity = 1700, .force = 60});
    Run(2);
    EXPECT_GT(frame->position().z, 3);
    EXPECT_GT(frame->velocity().z, 3);
    EXPECT_LT(std::abs(Pitch()), 45);
    // Exact equality is meant: the frame starts at x = 0 and its X position is frozen.
    EXPECT_EQ(frame->position().x, 0);
    EXPECT_NEAR(frame->position().y, height, 0.2f);
}

}  // namespace
}  // namespace mv8k::engine
