/*
 * Checks rigid body behaviour against results worked out by hand: falling, contacts, friction,
 * force modes, mass properties, kinematic motion, sleep, continuous detection, interpolation and
 * parented bodies. Each test builds a small scene, steps the world at 0.02 s and compares poses,
 * velocities or logged contacts with the formula for that case. Where a change should act at once,
 * the value is read before any step; where it should act through the simulation, a step comes
 * first. The last test runs a whole pile twice and compares the raw bits of the results.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <cstring>

#include "physics_fixture.h"

namespace mv8k::engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BoxFallsAndRestsOnABoxFloorWithItsImpactReported) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    // The box comes to rest with its centre at y = 0.5, so it falls exactly 1 m from here.
    auto& box = Box("box", {0, 1.5f, 0}, {1, 1, 1}, 2);
    auto& log = box.AddComponent<ContactLog>();

    Run(3);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.01f);
    EXPECT_LT(glm::length(BodyOf(box).velocity()), 0.01f);
    EXPECT_NEAR(glm::dot(box.transform().up(), glm::vec3(0, 1, 0)), 1, 1e-4f);
    // The list must match exactly: a bounce that broke contact would add an exit and a second
    // enter.
    ASSERT_EQ(log.events, std::vector<std::string>{"enter floor"});
    EXPECT_FALSE(log.stays.empty());

    // A fall of 1 m hits at about 4.4 m/s, and the floor takes that momentum out in the impact.
    const Collision& hit = log.enters.front();
    // The tolerance leaves room for one step of gravity, 9.81 * 0.02 = 0.196 m/s, by which the
    // stepped fall may differ from the formula.
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2 * 9.81f), 0.25f);
    // Mass times impact speed: 2 * 4.43 = 8.86.
    EXPECT_NEAR(hit.impulse.y, 2 * std::sqrt(2 * 9.81f), 2.5f);
    EXPECT_GT(hit.impulse.y, 0);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts.front().normal.y, 1, 1e-3f);
    EXPECT_NEAR(hit.contacts.front().point.y, 0, 0.02f);
    // The other side is the floor, which was built without mass and so has no body to report.
    EXPECT_TRUE(hit.rigidbody == nullptr);
}

TEST_F(RigidbodyTest, EachSideOfALastingContactSeesItsOwnColliderAndTheOtherInEveryStep) {
    auto& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    // The box starts 0.1 m above its resting height, a fall of about 0.14 s, which leaves most of
    // the 50 steps in contact.
    auto& box = Box("box", {0, 0.6f, 0}, {1, 1, 1}, 2);
    auto& floorLog = floor.AddComponent<ContactLog>();
    auto& boxLog = box.AddComponent<ContactLog>();
    const Handle<Collider> floorCollider(floor.GetComponent<Collider>());
    const Handle<Collider> boxCollider(box.GetComponent<Collider>());

    Run(1);
    ASSERT_GT(boxLog.stays.size(), 10u);
    // Equal counts let the loop below pair the two logs by index, one entry from each side per
    // step.
    ASSERT_EQ(floorLog.stays.size(), boxLog.stays.size());
    // An ASSERT that fails in here leaves only this lambda, so the loop still goes on to the next
    // step.
    const auto sees = [](const Collision& c, const Handle<Collider>& self, const Handle<Collider>& other, float normalY,
                         float pointY) {
        ASSERT_FALSE(c.contacts.empty());
        EXPECT_EQ(c.thisCollider, self);
        EXPECT_EQ(c.collider, other);
        for (const ContactPoint& point : c.contacts) {
            EXPECT_EQ(point.thisCollider, self);
            EXPECT_EQ(point.otherCollider, other);
            EXPECT_NEAR(point.normal.y, normalY, 1e-3f);
            EXPECT_NEAR(point.point.y, pointY, 0.02f);
        }
    };
    for (std::size_t i = 0; i < boxLog.stays.size(); ++i) {
        // The box sees the floor's top and a normal up; the floor sees the box's bottom and a normal down.
        sees(boxLog.stays[i], boxCollider, floorCollider, 1, 0);
        sees(floorLog.stays[i], floorCollider, boxCollider, -1, 0);
        EXPECT_TRUE(boxLog.stays[i].rigidbody == nullptr);
        EXPECT_EQ(floorLog.stays[i].rigidbody, Handle<Rigidbody>(&BodyOf(box)));
        EXPECT_EQ(floorLog.stays[i].contacts.size(), boxLog.stays[i].contacts.size());
    }
}

struct SlopeCase {
    const char* name;
    float friction;
    bool rolls;
};

// The fixture supplies the physics helpers and WithParamInterface supplies GetParam.
class SlopeTest : public PhysicsTest, public testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, SphereRollsWithFrictionAndSlidesWithout) {
    const float angle = glm::radians(20.0f);
    auto& ground = Box("slope", {0, 0, 0}, {4, 1, 40});
    // A positive turn about X lowers the +Z end, so the ball runs down towards +Z.
    ground.transform().SetRotation(glm::angleAxis(angle, glm::vec3(1, 0, 0)));
    auto& material = ObjectStore::Instance().New<PhysicsMaterial>();
    material.staticFriction = material.dynamicFriction = GetParam().friction;
    // Ball and slope share the material, so the lower of the two values is the case's own
    // friction, 1 or 0.
    material.frictionCombine = PhysicsMaterialCombine::Minimum;
    ground.GetComponent<Collider>()->SetSharedMaterial(&material);
    const glm::vec3 up = ground.transform().up();
    // The slab is 1 thick, so its surface is 0.5 from its centre along the normal; a ball of
    // radius 0.5 placed 1.0 out starts just touching, with no drop to disturb the speed.
    auto& ball = Ball("ball", up * 1.0f, 0.5f, 1);
    ball.GetComponent<Collider>()->SetSharedMaterial(&material);

    Run(1);
    Rigidbody& body = BodyOf(ball);
    const float speed = glm::length(body.velocity());
    // Rolling without slip: 5/7 g sin θ; sliding freely: g sin θ.
    const float expected = (GetParam().rolls ? 5.0f / 7.0f : 1.0f) * 9.81f * std::sin(angle) * 0.98f;
    // For 20 degrees this expects about 2.35 m/s when rolling and 3.29 m/s when sliding.
    EXPECT_NEAR(speed, expected, expected * 0.05f);
    EXPECT_NEAR(glm::dot(body.velocity(), up), 0, 0.05f);
    // Angular speed times the radius of 0.5 is the speed of the rim, which equals that of the
    // centre when the ball rolls without slipping.
    const float spin = glm::length(body.angularVelocity()) * 0.5f;
    if (GetParam().rolls)
        EXPECT_NEAR(spin, speed, speed * 0.03f);
    else
        EXPECT_LT(spin, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Friction, SlopeTest,
                         testing::Values(SlopeCase{"grip", 1.0f, true}, SlopeCase{"ice", 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForceCase {
    const char* name;
    ForceMode mode;
    float speed;  // after one step of 0.02 s, for 10 along x on 2 kg
};

class ForceModeTest : public PhysicsTest, public testing::WithParamInterface<ForceCase> {};

// With 10 on 2 kg for 0.02 s, Force gives 10 / 2 * 0.02 = 0.1, Acceleration drops the mass for
// 0.2, Impulse drops the time for 5, and VelocityChange drops both for 10.
TEST_P(ForceModeTest, EachModeChangesTheVelocityByItsLaw) {
    auto& object = Ball("ball", {0, 0, 0}, 0.5f, 2);
    Rigidbody& body = BodyOf(object);
    body.SetUseGravity(false);
    body.AddForce({10, 0, 0}, GetParam().mode);
    world().Step(0.02f);
    EXPECT_NEAR(body.velocity().x, GetParam().speed, 1e-4f);
    world().Step(0.02f);  // forces last one step
    EXPECT_NEAR(body.velocity().x, GetParam().speed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                         ForceCase{"Impulse", ForceMode::Impulse, 5.0f},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ForcesAtPointsTorquesAndSpinLimits) {
    auto& object = Box("box", {0, 0, 0}, {1, 1, 1}, 1);
    Rigidbody& body = BodyOf(object);
    body.SetUseGravity(false);
    body.SetInertiaTensor({2, 2, 2});
    body.SetMaxAngularVelocity(100);
    // An impulse off the centre both moves and turns the body: r × J / I.
    body.AddForceAtPosition({0, 0, 1}, {0, 1, 0}, ForceMode::Impulse);
    // No step has run yet: an impulse at a point must show in the velocities at once. The arm (0,
    // 1, 0) crossed with (0, 0, 1) is (1, 0, 0), and dividing by the inertia of 2 gives 0.5.
    EXPECT_NEAR(body.velocity().z, 1, 1e-5f);
    EXPECT_NEAR(body.angularVelocity().x, 0.5f, 1e-5f);
    // An angular acceleration ignores the inertia.
    body.SetAngularVelocity({0, 0, 0});
    body.AddTorque({0, 3, 0}, ForceMode::Acceleration);
    world().Step(0.02f);
    // 3 * 0.02 = 0.06; had the inertia of 2 counted, the result would be 0.03.
    EXPECT_NEAR(body.angularVelocity().y, 0.06f, 1e-4f);

    body.SetMaxAngularVelocity(5);
    // Without drag the limit alone decides the final spin; drag could pull it below 5.
    body.SetAngularDrag(0);
    body.AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
    world().Step(0.02f);
    EXPECT_NEAR(glm::length(body.angularVelocity()), 5, 1e-3f);
}

// The strength falls linearly with distance as 1 - d / 10: 0.8 at 2 m, 0.2 at 8 m and nothing at
// 11 m, which is past the radius. The masses are 1 kg, so impulse and speed have the same number.
TEST_F(RigidbodyTest, ExplosionPushesAwayAndFallsOffWithDistance) {
    auto& near = Ball("near", {2, 0, 0}, 0.1f, 1);
    auto& far = Ball("far", {0, 0, 8}, 0.1f, 1);
    auto& beyond = Ball("beyond", {0, 11, 0}, 0.1f, 1);
    for (SceneObject* object : {&near, &far, &beyond}) {
        BodyOf(*object).SetUseGravity(false);
        BodyOf(*object).AddExplosionForce(400, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    }
    EXPECT_NEAR(BodyOf(near).velocity().x, 400 * 0.8f, 1e-2f);
    EXPECT_NEAR(BodyOf(far).velocity().z, 400 * 0.2f, 1e-2f);
    EXPECT_EQ(BodyOf(beyond).velocity(), glm::vec3(0));
}

TEST_F(RigidbodyTest, CentreOfMassInertiaAndFreezesChangedAtRunTime) {
    auto& object = SceneObject::Create("body");
    object.AddComponent<BoxCollider>().SetSize({2, 1, 1});
    auto& child = SceneObject::Create("weight", &object.transform());
    // The parent's box spans x from -1 to 1 and this one from 1 to 3, so together they balance at
    // x = 1.
    child.transform().SetLocalPosition({2, 0, 0});
    child.AddComponent<BoxCollider>().SetSize({2, 1, 1});
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetMass(4);
    // Brings the mass properties up to date without advancing time, so they can be read before
    // gravity has moved anything.
    world().Sync();
    // Two equal boxes: the centre of mass lies between them, and the inertia grows with their spread.
    EXPECT_NEAR(body.centerOfMass().x, 1, 1e-5f);
    EXPECT_NEAR(body.inertiaTensor().x, 4 * (1 + 1) / 12.0f, 1e-4f);
    // The first term is the two boxes' own inertia, 1.667; the second moves both from their
    // centres to the shared one, 4 kg at 1 m, for 5.667 in all.
    EXPECT_NEAR(body.inertiaTensor().y, 4 * (4 + 1) / 12.0f + 4 * 1, 1e-4f);

    // Taken before the centre of mass changes, to show below that the change leaves the colliders
    // where they were.
    const Bounds weight = child.GetComponent<Collider>()->bounds();
    body.SetCenterOfMass({0, 0, 0});
    world().Sync();
    EXPECT_NEAR(glm::length(child.GetComponent<Collider>()->bounds().center - weight.center), 0, 1e-5f);
    EXPECT_NEAR(weight.center.x, 2, 1e-5f);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    Run(0.5f);
    // A frozen axis must not drift at all, hence the exact comparison.
    EXPECT_EQ(object.transform().position().y, 0);
    body.SetConstraints(RigidbodyConstraints::None);
    Run(0.5f);
    EXPECT_LT(object.transform().position().y, -0.5f);
    // Gravity at the chosen centre of mass, off the boxes' middle, does not turn the body.
    EXPECT_LT(glm::length(body.angularVelocity()), 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyMovesByTargetAndPushes) {
    auto& pusher = Box("pusher", {0, 0, 0}, {1, 1, 1}, 1);
    BodyOf(pusher).SetIsKinematic(true);
    auto& ball = Ball("ball", {0, 0, 1.2f}, 0.5f, 1);
    BodyOf(ball).SetUseGravity(false);
    for (int i = 1; i <= 25; ++i) {
        // The target advances 0.02 m per 0.02 s step, so the pusher moves at 1 m/s. It must be set
        // again before each step.
        BodyOf(pusher).MovePosition({0, 0, 0.02f * i});
        world().Step(0.02f);
    }
    EXPECT_NEAR(pusher.transform().position().z, 0.5f, 1e-5f);
    // The pusher's face goes from z = 0.5 to 1.0 while the ball's near side starts at 0.7, so
    // contact comes partway and the ball must be driven ahead of the face.
    EXPECT_GT(ball.transform().position().z, 1.35f);
    EXPECT_GT(BodyOf(ball).velocity().z, 0.5f);
}

TEST_F(RigidbodyTest, SleepsWhenStillAndWakesWhenPushed) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& box = Box("box", {0, 0.5f, 0}, {1, 1, 1}, 1);
    Rigidbody& body = BodyOf(box);
    Run(3);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0, 0, 100});
    // Adding a force has to wake the body immediately, before the next step.
    EXPECT_FALSE(body.IsSleeping());
    world().Step(0.02f);
    EXPECT_GT(body.velocity().z, 0);
    // Putting a moving body to sleep also clears its velocity, checked below.
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.velocity(), glm::vec3(0));
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBallAtAThinWall) {
    // At 300 m/s a ball covers 6 m in a step, from z = 0 straight to 6, and so clears this 0.05 m
    // wall without ever overlapping it at the end of a step.
    Box("wall", {0, 0, 5}, {4, 4, 0.05f});
    auto& discrete = Ball("discrete", {-1, 0, 0}, 0.05f, 1);
    auto& continuous = Ball("continuous", {1, 0, 0}, 0.05f, 1);
    BodyOf(continuous).SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    for (SceneObject* object : {&discrete, &continuous}) {
        BodyOf(*object).SetUseGravity(false);
        BodyOf(*object).SetVelocity({0, 0, 300});
    }
    Run(0.1f);
    EXPECT_GT(discrete.transform().position().z, 6);
    EXPECT_LT(continuous.transform().position().z, 5);
}

TEST_F(RigidbodyTest, InterpolationDrawsBetweenTheLastTwoSteps) {
    auto& ball = Ball("ball", {0, 0, 0}, 0.5f, 1);
    Rigidbody& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetInterpolation(RigidbodyInterpolation::Interpolate);
    body.SetVelocity({1, 0, 0});
    world().Step(0.02f);
    world().Step(0.02f);
    world().Interpolate(0.5f);
    // The steps end at 0.02 and 0.04, and halfway between them is 0.03.
    EXPECT_NEAR(ball.transform().position().x, 0.03f, 1e-5f);
    // The drawn pose is no move by game code: the simulation goes on from its own.
    world().Step(0.02f);
    // The third step continues from 0.04 to 0.06; continuing from the drawn 0.03 would give 0.05.
    EXPECT_NEAR(ball.transform().position().x, 0.06f, 1e-5f);
}

TEST_F(RigidbodyTest, BodyMovedByItsParentTeleportsAndANestedBodyMovesOnItsOwn) {
    auto& rig = SceneObject::Create("rig");
    auto& ball = Ball("ball", {0, 0, 0}, 0.5f, 1, &rig.transform());
    Rigidbody& body = BodyOf(ball);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 1});
    Run(0.2f);
    const glm::vec3 before = ball.transform().position();
    // Moving the parent carries the ball along. The next step must take this as a jump that leaves
    // the velocity alone, not as 5 m travelled in 0.02 s.
    rig.transform().Translate({5, 0, 0});
    world().Step(0.02f);
    EXPECT_NEAR(ball.transform().position().x, before.x + 5, 1e-5f);
    EXPECT_NEAR(ball.transform().position().z, before.z + 0.02f, 1e-5f);
    EXPECT_NEAR(glm::length(body.velocity() - glm::vec3(0, 0, 1)), 0, 1e-5f);

    // A floating body under a falling one stays where it floats.
    auto& falling = Box("falling", {0, 10, 0}, {1, 1, 1}, 1);
    auto& floating = Ball("floating", {0, 12, 0}, 0.2f, 1, &falling.transform());
    BodyOf(floating).SetUseGravity(false);
    Run(0.5f);
    EXPECT_LT(falling.transform().position().y, 9);
    EXPECT_NEAR(floating.transform().position().y, 12, 1e-4f);
    // The local height starts at 12 - 10 = 2 and grows as the parent falls about 1.2 m, because
    // the child's world position is what is kept.
    EXPECT_GT(floating.transform().localPosition().y, 3);

    // Set on the body itself, the pose moves at once and keeps the velocity.
    body.SetPosition({0, 0, 0});
    // The quarter turn about Y points forward along +X while the velocity stays along +Z, so the
    // checks tell orientation and motion apart.
    body.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    world().Step(0.02f);
    EXPECT_NEAR(ball.transform().position().z, 0.02f, 1e-5f);
    EXPECT_NEAR(ball.transform().forward().x, 1, 1e-5f);
}

// Bits of every pose and velocity, to compare runs exactly.
std::vector<uint32_t> Fingerprint(const std::vector<Rigidbody*>& bodies) {
    std::vector<uint32_t> bits;
    const auto add = [&](const float* values, int count) {
        for (int i = 0; i < count; ++i) {
            uint32_t word;
            // Copying the bits makes the comparison stricter than one of floats: 0 and -0 differ,
            // and equal NaN patterns match.
            std::memcpy(&word, &values[i], sizeof word);
            bits.push_back(word);
        }
    };
    for (Rigidbody* body : bodies) {
        const glm::vec3 p = body->position();
        const glm::quat q = body->rotation();
        const glm::vec3 v = body->velocity();
        const glm::vec3 w = body->angularVelocity();
        // The vector's members are read as consecutive floats; each body adds 3 + 4 + 3 + 3 = 13
        // words.
        add(&p.x, 3);
        add(&q.x, 4);
        add(&v.x, 3);
        add(&w.x, 3);
    }
    return bits;
}

// Builds the whole scene from nothing and runs it for 150 steps. It returns plain numbers instead
// of bodies, so the result outlives the teardown between two runs.
std::vector<uint32_t> RunPile() {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->key = "ground";
    // Eleven rows of two vertices, at x = -5 and 5, form a wavy strip from z = -5 to 5.
    for (int i = 0; i <= 10; ++i) {
        mesh->vertices.push_back({-5, std::sin(i * 0.7f) * 0.3f, i - 5.0f});
        mesh->vertices.push_back({5, std::sin(i * 0.7f) * 0.3f, i - 5.0f});
    }
    for (uint32_t i = 0; i < 10; ++i) {
        const uint32_t a = i * 2;
        // Each strip between two rows becomes two triangles, for the first 0, 2, 1 and 1, 2, 3.
        // Both are wound the same way.
        mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    SceneObject::Create("ground").AddComponent<MeshCollider>().SetMesh(mesh);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        auto& object = SceneObject::Create("piece");
        object.transform().SetPosition({0.1f * i, 1.0f + i * 0.8f, 0.3f * i - 1});
        object.transform().SetEulerAngles({i * 17.0f, i * 31.0f, 0});
        // Odd pieces are boxes and even ones capsules, each higher than the last so that they fall
        // onto one another.
        if (i % 2)
            object.AddComponent<BoxCollider>().SetSize({0.6f, 0.4f, 0.8f});
        else
            object.AddComponent<CapsuleCollider>().SetRadius(0.2f);
        bodies.push_back(&object.AddComponent<Rigidbody>());
    }
    auto& wheel = SceneObject::Create("wheel");
    wheel.transform().SetPosition({2, 2, 0});
    wheel.AddComponent<SphereCollider>().SetRadius(0.35f);
    bodies.push_back(&wheel.AddComponent<Rigidbody>());
    auto& hinge = wheel.AddComponent<HingeJoint>();
    hinge.SetUseMotor(true);
    hinge.SetMotor({.targetVelocity = 500, .force = 5});
    for (int i = 0; i < 150; ++i) {
        // Pushes one body per step, in a fixed rotation that is the same in each run.
        bodies[i % bodies.size()]->AddForce({0, 0, 3});
        PhysicsWorld::Instance().Step(0.02f);
    }
    return Fingerprint(bodies);
}

TEST_F(RigidbodyTest, TheSameInputsGiveTheSameBits) {
    const std::vector<uint32_t> first = RunPile();
    // Empties the world so the second run starts as the first did. The framework calls TearDown
    // again at the end, for the second run's objects.
    TearDown();
    const std::vector<uint32_t> second = RunPile();
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace mv8k::engine
