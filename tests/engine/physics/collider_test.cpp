/*
 * Runs small scenes through the physics world and checks what colliders report and what queries
 * find. Most tests build objects with the fixture's Box and Ball, advance time, then compare
 * positions or the strings gathered by ContactLog; a mass given to these helpers brings a
 * Rigidbody, and without one the object has only its collider. Contact events appear only after a
 * step, whereas rays must see scene changes without one. Expected values follow from the shapes'
 * sizes, so changing a size or a start position means working out the numbers again.
 */
#include "engine/physics/collider.h"

#include "engine/core/type.h"
#include "engine/core/value_traits.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_physics_types.h"
#include "physics_fixture.h"

namespace mv8k::engine {
namespace {

using ColliderTest = PhysicsTest;

// The ball starts inside the zone, so no crossing of a face ever happens and the enter must come
// from the overlap itself. Both sides carry a log because each hears of the other by name.
TEST_F(ColliderTest, TriggerReportsEnterAndExitAlsoForAnOverlapAtSpawn) {
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<Collider>()->SetIsTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& ball = Ball("ball", {0, 0, 0}, 0.25f, 1);
    BodyOf(ball).SetUseGravity(false);
    auto& ballLog = ball.AddComponent<ContactLog>();

    Run(0.1f);
    EXPECT_EQ(zoneLog.events, std::vector<std::string>{"trigger enter ball"});
    EXPECT_EQ(ballLog.events, std::vector<std::string>{"trigger enter zone"});
    EXPECT_EQ(ball.transform().position(), glm::vec3(0));  // a trigger pushes nothing

    // From here the ball is well clear of the zone, whose top is at y = 1, but the exit is
    // reported only once a step has run.
    ball.transform().SetPosition({0, 5, 0});
    Run(0.1f);
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"trigger enter ball", "trigger exit ball"}));

    // A body that falls through reports both ends of its pass.
    BodyOf(ball).SetUseGravity(true);
    // Two seconds of free fall cover about 19.6 m, taking the ball from y = 5 right through the
    // zone. That adds one enter and one exit to the two events already logged.
    Run(2);
    EXPECT_EQ(zoneLog.events.size(), 4u);
    EXPECT_EQ(zoneLog.events.back(), "trigger exit ball");
}

// A trigger and a solid shape overlap exactly where their shapes do: a ball against a turned box, from within the
// box, across a face, off an edge and off a corner, and a box against a trigger ball.
TEST_F(ColliderTest, TriggersOverlapWhereTheirShapesDo) {
    struct Case {
        const char* where;
        glm::vec3 local;  // the ball's centre in the box's frame (the box 2 x 1 x 4)
        bool overlaps;
    };
    // The box's half sizes are 1, 0.5 and 2, and the ball's radius is 0.25. Off the edge the gaps
    // are 0.15 and 0.15, a distance of 0.21, which overlaps; beyond it they are 0.2 and 0.2, a
    // distance of 0.28, which does not. Each gap alone is under the radius, so a test per axis
    // would wrongly accept it. The corners work alike: three gaps of 0.1 give 0.17, three of 0.15
    // give 0.26.
    const Case cases[] = {
        {"inside, off centre", {0.6f, -0.3f, 1.5f}, true},
        {"across the x face", {1.2f, 0, 0.5f}, true},
        {"short of the x face", {1.3f, 0, 0.5f}, false},
        {"across the far z face", {0.2f, 0.1f, -2.2f}, true},
        {"off the top", {0, 0.8f, 0}, false},
        {"off an edge", {1.15f, 0.65f, 0}, true},
        {"beyond an edge", {1.2f, 0.7f, 0}, false},
        {"off a corner", {1.1f, 0.6f, 2.1f}, true},
        {"beyond a corner", {1.15f, 0.65f, 2.15f}, false},
    };
    // The tilted axis leaves no two of the box's faces square to the world axes, so a test against
    // its world bounds would give wrong answers. Turning each local offset the same way keeps the
    // ball at the tabled place in the box's frame.
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(0, 1, 0.3f)));
    const glm::vec3 origin(3, 1, -2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        auto& zone = Box("zone", origin, {2, 1, 4});
        zone.transform().SetRotation(turn);
        zone.GetComponent<Collider>()->SetIsTrigger(true);
        auto& ball = Ball("ball", origin + turn * c.local, 0.25f, 1);
        BodyOf(ball).SetUseGravity(false);
        auto& log = ball.AddComponent<ContactLog>();
        Run(0.04f);
        EXPECT_EQ(log.events, c.overlaps ? std::vector<std::string>{"trigger enter zone"} : std::vector<std::string>{});
        ball.transform().SetPosition(origin + glm::vec3(0, 10, 0));
        Run(0.04f);
        // Moving away adds an exit only where there was an enter, so a case without overlap must
        // still have an empty log.
        EXPECT_EQ(log.events.size(), c.overlaps ? 2u : 0u);
        // All cases build their objects around the same origin; a zone left from one case would
        // add its own events to the next log.
        TearDown();
    }

    // The trigger the ball, the solid one the box.
    auto& zone = Ball("zone", {0, 0, 0}, 0.5f);
    zone.GetComponent<Collider>()->SetIsTrigger(true);
    // The box's half size is 0.2, so its near face lies at x = 0.45, inside the ball's radius of
    // 0.5. Moved to 0.75 the face is at 0.55, just outside.
    auto& box = Box("box", {0.65f, 0, 0}, {0.4f, 0.4f, 0.4f}, 1);
    BodyOf(box).SetUseGravity(false);
    auto& log = box.AddComponent<ContactLog>();
    Run(0.04f);
    EXPECT_EQ(log.events, std::vector<std::string>{"trigger enter zone"});
    box.transform().SetPosition({0.75f, 0, 0});
    Run(0.04f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"trigger enter zone", "trigger exit zone"}));
}

// The boxes meet at x = 0 with their tops at y = 0. The ball touches both while crossing the seam,
// so the enter of the right box must come before the exit of the left one.
TEST_F(ColliderTest, ContactsBeginLastAndEndForEachPairOfColliders) {
    Box("left", {-0.5f, -0.5f, 0}, {1, 1, 4});
    Box("right", {0.5f, -0.5f, 0}, {1, 1, 4});
    auto& ball = Ball("ball", {-0.5f, 0.5f, 0}, 0.5f, 1);
    auto& log = ball.AddComponent<ContactLog>();
    BodyOf(ball).SetVelocity({1, 0, 0});
    Run(1.5f);
    ASSERT_GE(log.events.size(), 3u);
    EXPECT_EQ(log.events[0], "enter left");
    EXPECT_EQ(log.events[1], "enter right");
    EXPECT_EQ(log.events[2], "exit left");
    // Rolling over the seam of the two flush boxes does not throw the ball up.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 2e-3f);
}

TEST_F(ColliderTest, AFastBallCrossesTheSeamsOfAStripMeshWithoutAHop) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->key = "strips";
    // 81 rows of two vertices make 80 strips, each half a metre long, from z = 0 to z = 40. Row i
    // holds vertices 2i and 2i + 1.
    for (int i = 0; i <= 80; ++i) {
        mesh->vertices.push_back({-2, 0, i * 0.5f});
        mesh->vertices.push_back({2, 0, i * 0.5f});
    }
    for (uint32_t i = 0; i < 80; ++i) {
        const uint32_t a = i * 2;
        // Two triangles per strip, both wound so that their normals point up, towards the ball.
        mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    SceneObject::Create("ground").AddComponent<MeshCollider>().SetMesh(mesh);
    auto& ball = Ball("ball", {0, 0.35f, 1}, 0.35f, 2);
    Rigidbody& body = BodyOf(ball);
    body.SetVelocity({0, 0, 12});
    // Speed divided by radius, about 34 rad/s, is rolling without slip: the ball's lowest point
    // stands still on the ground, so friction has no reason to change the speed at the start.
    body.SetAngularVelocity({12 / 0.35f, 0, 0});
    body.SetMaxAngularVelocity(100);
    float highest = 0;
    // 120 steps of 0.02 s at 12 m/s carry the ball about 28.8 m, from z = 1 to nearly 30, still on
    // the mesh. The height is sampled after each step because a hop at one seam could be over by
    // the end.
    for (int i = 0; i < 120; ++i) {
        world().Step(0.02f);
        highest = std::max(highest, ball.transform().position().y);
    }
    EXPECT_GT(ball.transform().position().z, 25);
    EXPECT_LT(highest - 0.35f, 0.002f);
    EXPECT_GT(body.velocity().z, 11);
}

TEST_F(ColliderTest, ChildCollidersMakeOneBodyAndReportToTheBody) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& body = SceneObject::Create("body");
    body.transform().SetPosition({0, 2, 0});
    auto& foot = Ball("foot", {0, 1.5f, 0}, 0.5f, 0, &body.transform());
    auto& head = Box("head", {0, 2.5f, 0}, {0.5f, 0.5f, 0.5f}, 0, &body.transform());
    // The body comes after its child colliders, so it has to take up colliders that already exist
    // below it.
    Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
    auto& log = body.AddComponent<ContactLog>();
    Run(2);
    EXPECT_EQ(foot.GetComponent<Collider>()->attachedRigidbody(), &rigidbody);
    EXPECT_EQ(head.GetComponent<Collider>()->attachedRigidbody(), &rigidbody);
    EXPECT_NEAR(foot.transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(head.transform().position().y, 1.5f, 0.01f);
    // Only the foot touches the floor, and the log sits on the parent, which has no collider of
    // its own. The contact's thisCollider therefore tells which child was hit.
    ASSERT_EQ(log.events, std::vector<std::string>{"enter floor"});
    EXPECT_EQ(log.enters.front().thisCollider, Handle<Collider>(foot.GetComponent<Collider>()));
}

// Who hears of a contact is kept between steps: each change of the tree, made alone, must still show.
TEST_F(ColliderTest, ContactsReachTheReceiversThatTheTreeHoldsAtEachStep) {
    auto& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& first = floor.AddComponent<ContactLog>();
    auto& rider = SceneObject::Create("rider");
    rider.transform().SetPosition({0, 0.5f, 0});
    rider.AddComponent<Rigidbody>();
    auto& riderLog = rider.AddComponent<ContactLog>();
    auto& foot = Ball("foot", {0, 0.5f, 0}, 0.5f, 0, &rider.transform());
    Run(0.2f);
    ASSERT_FALSE(first.stays.empty());
    ASSERT_FALSE(riderLog.stays.empty());

    // A single step follows each change, so a list of receivers left over from the step before
    // would show at once as a wrong count.
    auto& second = floor.AddComponent<ContactLog>();
    Run(0.02f);
    EXPECT_EQ(second.stays.size(), 1u);
    // Marked for destruction, it hears no more, though it goes only at the end of the frame.
    ObjectStore::Instance().Destroy(second);
    // Counted anew so that exactly one more stay shows that the first log still hears while its
    // marked neighbour does not.
    std::size_t firstStays = first.stays.size();
    Run(0.02f);
    EXPECT_EQ(second.stays.size(), 1u);
    EXPECT_EQ(first.stays.size(), firstStays + 1);

    // The foot taken by another body reports to that body from the next step.
    auto& other = SceneObject::Create("other");
    other.transform().SetPosition({0, 0.5f, 0});
    other.AddComponent<Rigidbody>();
    auto& otherLog = other.AddComponent<ContactLog>();
    // Enters and stays are added up, so a contact of either kind still reaching the old body would
    // change the sum.
    const std::size_t riderContacts = riderLog.stays.size() + riderLog.enters.size();
    foot.transform().SetParent(&other.transform());
    Run(0.1f);
    EXPECT_EQ(riderLog.stays.size() + riderLog.enters.size(), riderContacts);
    // The first contacts under the new body may arrive as an enter or as a stay; either will do.
    EXPECT_FALSE(otherLog.stays.empty() && otherLog.enters.empty());
    firstStays = first.stays.size();
    Run(0.02f);
    EXPECT_GT(first.stays.size(), firstStays);
}

TEST_F(ColliderTest, RaysAndOverlapsFindOnlyTheMaskedLayers) {
    // The three lie along z on layers 16, 10 and the default 0, so a mask can uncover the one
    // behind by leaving out the one in front.
    auto& near = Box("near", {0, 0, 2}, {1, 1, 1});
    near.SetLayer(16);
    auto& middle = Box("middle", {0, 0, 4}, {1, 1, 1});
    middle.SetLayer(10);
    auto& far = Ball("far", {0, 0, 6}, 0.5f, 1);
    BodyOf(far).SetUseGravity(false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, allLayers));
    EXPECT_EQ(hit.collider->sceneObject().name(), "near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1u << 16)));
    EXPECT_EQ(hit.collider->sceneObject().name(), "middle");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 0));
    EXPECT_EQ(hit.collider->sceneObject().name(), "far");
    EXPECT_EQ(hit.rigidbody.TryGet(), &BodyOf(far));
    // The far ball's surface begins at z = 5.5, beyond the length of 5. The ray after it points
    // away from everything.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 5, 1u << 0));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit, 100, allLayers));

    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, allLayers);
    // The checks by index rely on the hits being sorted from nearest to farthest.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->sceneObject().name(), "near");
    EXPECT_EQ(all[2].collider->sceneObject().name(), "far");

    // The sphere reaches from z = 1.8 to 4.2. The near box ends at 2.5 and the middle one begins
    // at 3.5, so both are touched, but the far ball is not.
    const auto around = Physics::OverlapSphere({0, 0, 3}, 1.2f, allLayers);
    EXPECT_EQ(around.size(), 2u);
    const auto masked = Physics::OverlapSphere({0, 0, 3}, 1.2f, 1u << 10);
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0]->sceneObject().name(), "middle");
    EXPECT_EQ(Physics::OverlapBox({0, 0, 6}, glm::vec3(0.2f), {1, 0, 0, 0}, allLayers).size(), 1u);
}

// Queries between steps see every change of what takes part: a body added above a collider and taken away again,
// the activity and enabled state of a body's collider, a move, a new parent and a new layer.
TEST_F(ColliderTest, RaysBetweenStepsFollowWhatTakesPart) {
    // No step runs anywhere in this test, so each change has to reach the queries by itself.
    auto& holder = SceneObject::Create("holder");
    auto& box = Box("box", {0, 0, 2}, {1, 1, 1}, 0, &holder.transform());
    auto& other = SceneObject::Create("other");
    other.transform().SetPosition({0, 0, 1});
    auto& collider = *box.GetComponent<Collider>();
    // A null result means either a miss or a hit on a collider without a body. The distance is
    // written only on a hit, which is what tells the two apart.
    const auto ray = [](float& distance) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, allLayers)) return static_cast<Rigidbody*>(nullptr);
        distance = hit.distance;
        return hit.rigidbody.TryGet();
    };
    float distance = 0;
    const auto hits = [&] {
        // No hit has a negative distance, so -1 still standing after the ray means a miss.
        distance = -1;
        ray(distance);
        return distance >= 0;
    };
    ASSERT_TRUE(hits());
    EXPECT_NEAR(distance, 1.5f, 1e-3f);

    auto& body = holder.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    EXPECT_EQ(ray(distance), &body);
    // A body's collider leaves with its object's activity and its own enabled state, and comes back with them.
    holder.SetActive(false);
    EXPECT_FALSE(hits());
    holder.SetActive(true);
    EXPECT_EQ(ray(distance), &body);
    collider.SetEnabled(false);
    EXPECT_FALSE(hits());
    collider.SetEnabled(true);
    EXPECT_EQ(ray(distance), &body);
    ObjectStore::Instance().DestroyImmediate(body);
    // Null alone could also be a miss, so the next check makes sure that the box is still hit, now
    // without a body.
    EXPECT_EQ(ray(distance), nullptr);
    EXPECT_TRUE(hits());

    box.transform().SetPosition({0, 0, 3});
    ASSERT_TRUE(hits());
    EXPECT_NEAR(distance, 2.5f, 1e-3f);
    // The new parent is at z = 1 and the box stays at z = 3, an offset of 2. Moving the parent to
    // 2 takes the box to 4, with its near face at 3.5.
    box.transform().SetParent(&other.transform());
    other.transform().SetPosition({0, 0, 2});
    ASSERT_TRUE(hits());
    EXPECT_NEAR(distance, 3.5f, 1e-3f);
    box.SetLayer(12);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1u << 12)));
}

TEST_F(ColliderTest, MeshCollidersAreHitOnTheirTrianglesAndShareTheirShape) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->key = "quad";
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    // The triangles share the diagonal x + z = 0. The ray at (0.5, 0.5) falls on the positive
    // side, in the second triangle, hence index 1.
    mesh->indices = {0, 2, 1, 1, 2, 3};
    auto& a = SceneObject::Create("a");
    a.AddComponent<MeshCollider>().SetMesh(mesh);
    auto& b = SceneObject::Create("b");
    b.transform().SetPosition({5, 1, 0});
    // Scaled by 2, this quad spans x from 3 to 7. The ray at 6.8 would miss the unscaled one,
    // which ends at 6, so the shared mesh must not carry one collider's scale to the other.
    b.transform().SetLocalScale({2, 1, 2});
    b.AddComponent<MeshCollider>().SetMesh(mesh);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 1, 0.5f}, {0, -1, 0}, hit, 10, allLayers));
    EXPECT_EQ(hit.collider->sceneObject().name(), "a");
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({6.8f, 3, 0}, {0, -1, 0}, hit, 10, allLayers));  // inside the scaled quad
    EXPECT_EQ(hit.collider->sceneObject().name(), "b");
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);

    auto& ball = Ball("ball", {0, 1, 0}, 0.25f, 1);
    Run(1);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.01f);
}

TEST_F(ColliderTest, LayerMatrixAndIgnoredPairsLetBodiesPass) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ghost = Ball("ghost", {-2, 1, 0}, 0.25f, 1);
    ghost.SetLayer(9);
    auto& loner = Ball("loner", {2, 1, 0}, 0.25f, 1);
    // Its top is level with the big floor's, so the loner rests over both. Ignoring this one pair
    // must not cost it the contact with the big floor.
    auto& other = Box("other floor", {2, -0.5f, 0}, {1, 1, 1});
    world().IgnoreLayerCollision(0, 9);
    world().IgnoreCollision(*loner.GetComponent<Collider>(), *other.GetComponent<Collider>());
    // Asked with the layers swapped: the rule holds in both directions.
    EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 0));
    EXPECT_EQ(world().GetLayerCollisionMask(9) & 1u, 0u);
    Run(1);
    EXPECT_LT(ghost.transform().position().y, -1);
    EXPECT_NEAR(loner.transform().position().y, 0.25f, 0.01f);  // the big floor still holds it

    world().IgnoreLayerCollision(0, 9, false);
    ghost.transform().SetPosition({-2, 1, 0});
    // After a second of falling the ghost is moving at nearly 10 m/s, so the speed is cleared
    // along with the position.
    BodyOf(ghost).SetVelocity({0, 0, 0});
    Run(1);
    EXPECT_NEAR(ghost.transform().position().y, 0.25f, 0.01f);
}

TEST_F(ColliderTest, StaticFrictionHoldsUntilTheSurfacesSlipAndBounceKeepsSpeed) {
    auto& slope = Box("slope", {0, 0, 0}, {4, 1, 40});
    slope.transform().SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
    auto& grippy = ObjectStore::Instance().New<PhysicsMaterial>();
    // Tan 20° is about 0.364. Static friction of 0.5 holds a resting box, while dynamic friction
    // of 0.1 cannot stop one that already slides.
    grippy.staticFriction = 0.5f;  // above tan 20°
    grippy.dynamicFriction = 0.1f;
    grippy.frictionCombine = PhysicsMaterialCombine::Minimum;
    slope.GetComponent<Collider>()->SetSharedMaterial(&grippy);
    const glm::vec3 up = slope.transform().up();
    const glm::vec3 down = slope.transform().forward();  // the turn puts the nose down
    // Half the slope's thickness plus half the box is 1, so the boxes start flush on the surface.
    // The second stands 1.5 m aside, leaving half a metre between them.
    auto& resting = Box("resting", up * 1.0f, {1, 1, 1}, 1);
    auto& kicked = Box("kicked", up * 1.0f + glm::vec3(1.5f, 0, 0), {1, 1, 1}, 1);
    for (SceneObject* box : {&resting, &kicked}) {
        box->transform().SetRotation(slope.transform().rotation());
        box->GetComponent<Collider>()->SetSharedMaterial(&grippy);
    }
    Run(0.5f);
    BodyOf(kicked).SetVelocity(down * 2.0f);
    Run(0.5f);
    EXPECT_LT(glm::length(BodyOf(resting).velocity()), 0.02f);
    // Sliding, the box speeds up with g (sin 20° - 0.1 cos 20°).
    EXPECT_NEAR(glm::dot(BodyOf(kicked).velocity(), down), 2 + 0.5f * 9.81f * (0.342f - 0.094f), 0.15f);

    auto& floor = Box("floor", {20, -0.5f, 0}, {4, 1, 4});
    auto& bouncy = ObjectStore::Instance().New<PhysicsMaterial>();
    bouncy.bounciness = 1;
    // With Maximum, the bounciness of 1 wins whatever the ball's own material has.
    bouncy.bounceCombine = PhysicsMaterialCombine::Maximum;
    floor.GetComponent<Collider>()->SetSharedMaterial(&bouncy);
    auto& ball = Ball("ball", {20, 2, 0}, 0.25f, 1);
    float highest = 0;
    bool fell = false;
    for (int i = 0; i < 100; ++i) {
        world().Step(0.02f);
        // Heights count only once the ball has been below 0.5; otherwise its start at 2 would pass
        // for a bounce.
        fell = fell || ball.transform().position().y < 0.5f;
        if (fell) highest = std::max(highest, ball.transform().position().y);
    }
    EXPECT_GT(highest, 1.6f);
}

TEST_F(ColliderTest, MaterialsCombineAndInstancesStayOwn) {
    // When the two modes differ, the stronger one decides: Multiply over Average gives 1.2 rather
    // than 1.1, and below Maximum over Minimum gives 0.8 rather than 0.4.
    EXPECT_FLOAT_EQ(
        PhysicsMaterial::Combine(1.2f, PhysicsMaterialCombine::Multiply, 1, PhysicsMaterialCombine::Average), 1.2f);
    EXPECT_FLOAT_EQ(
        PhysicsMaterial::Combine(0.4f, PhysicsMaterialCombine::Average, 0.8f, PhysicsMaterialCombine::Average), 0.6f);
    EXPECT_FLOAT_EQ(
        PhysicsMaterial::Combine(0.4f, PhysicsMaterialCombine::Maximum, 0.8f, PhysicsMaterialCombine::Minimum), 0.8f);

    auto& shared = ObjectStore::Instance().New<PhysicsMaterial>();
    shared.dynamicFriction = 0.3f;
    auto& a = *Ball("a", {0, 0, 0}, 1).GetComponent<SphereCollider>();
    a.SetSharedMaterial(&shared);
    // Asking for the material gives the collider its own copy, with the shared values at that
    // moment. Later calls return the same copy, and changes to it leave the shared one alone.
    PhysicsMaterial& own = a.material();
    EXPECT_NE(&own, &shared);
    EXPECT_EQ(&a.material(), &own);
    EXPECT_FLOAT_EQ(own.dynamicFriction, 0.3f);
    own.dynamicFriction = 1;
    EXPECT_FLOAT_EQ(shared.dynamicFriction, 0.3f);
}

TEST_F(ColliderTest, TypesAreRegisteredForContent) {
    RegisterPhysicsTypes();
    const Type* hinge = Types().Find("HingeJoint");
    ASSERT_NE(hinge, nullptr);
    auto& object = SceneObject::Create("wheel");
    // Added by its runtime type, as when only a name is known; the cast then proves that the real
    // class was made.
    Component* component = object.AddComponent(*hinge);
    ASSERT_NE(component, nullptr);
    auto* joint = dynamic_cast<HingeJoint*>(component);
    ASSERT_NE(joint, nullptr);
    // Content sets the parts of a setting by their dotted names.
    const Member* force = hinge->FindMember("motor.force");
    ASSERT_NE(force, nullptr);
    // The value is written through the member and read back both from the joint itself and through
    // the member's getter, so a setter that changed only a copy would be caught.
    EXPECT_TRUE(force->set(joint, ToValue(40.0f)));
    EXPECT_FLOAT_EQ(joint->motor().force, 40);
    EXPECT_EQ(FromValue<float>(force->get(joint)), 40.0f);
    ASSERT_NE(hinge->FindMember("limits.bounciness"), nullptr);
    const Type* body = Types().Find("Rigidbody");
    ASSERT_NE(body, nullptr);
    auto& rigidbody = object.AddComponent<Rigidbody>();
    EXPECT_TRUE(body->FindMember("constraints")->set(&rigidbody, ToValue(RigidbodyConstraints::FreezeRotation)));
    EXPECT_EQ(rigidbody.constraints(), RigidbodyConstraints::FreezeRotation);
    ASSERT_NE(Types().Find("Engine.Rigidbody"), nullptr);
    ASSERT_NE(Types().Find("ConfigurableJoint"), nullptr);
    ASSERT_NE(Types().Find("PhysicsMaterial"), nullptr);
}

}  // namespace
}  // namespace mv8k::engine
