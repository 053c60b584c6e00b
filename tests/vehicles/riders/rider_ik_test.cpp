/*
 * Checks that a rider's limbs reach the points of a bike. Init binds the rider's IK points by name
 * to transforms under the bike, and the solving happens in the engine loop, so the tests move the
 * bike, call Step and then compare world positions of bones and points. Clear removes the bindings
 * that Init made. The tests cover tilted and leaning poses, the lookup by name, partial weights
 * and the preview component, which binds without a call to Init from the test.
 */
#include "vehicles/riders/rider_ik.h"

#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/transform.h"
#include "rider_fixture.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"

namespace mv8k::vehicles {
namespace {

using engine::SceneObject;
using engine::Transform;

// A bike's rider points around its root, as a bike template places them (m; y up, z forward).
struct BikePoints {
    SceneObject* root = nullptr;
    Transform* body = nullptr;

    // The ten names are what the rider's points look for, so a renamed one would be reported as
    // missing. Being children of the root, the points follow when the bike moves or tilts.
    BikePoints() {
        root = &SceneObject::Create("Bike");
        auto add = [&](const char* name, glm::vec3 at) {
            auto& point = SceneObject::Create(name, &root->transform());
            point.transform().SetLocalPosition(at);
            return &point.transform();
        };
        body = add("RiderBody", {0, 0.92f, -0.08f});
        add("LeftGrip", {-0.27f, 1.1f, 0.42f});
        add("RightGrip", {0.27f, 1.1f, 0.42f});
        add("LeftPeg", {-0.12f, 0.31f, 0});
        add("RightPeg", {0.12f, 0.31f, 0});
        add("LeftKnee", {-0.15f, 0.7f, 0.7f});
        add("RightKnee", {0.15f, 0.7f, 0.7f});
        add("LeftElbow", {-0.5f, 1.2f, 0});
        add("RightElbow", {0.5f, 1.2f, 0});
        add("LookTarget", {0, 1.4f, 3});
    }
    // World position as of now; the name must be one of those added above, since the result of
    // Find is used unchecked.
    glm::vec3 At(const char* name) const { return root->transform().Find(name)->position(); }
};

class RiderIKTest : public RiderFixture {
protected:
    RiderIK& MakeRider() {
        auto data = std::make_shared<CharacterData>();
        data->info = engine::Assets::Load<CharacterInfo>("riders/records/1_characters/Rider");
        RiderIK* rider = CharacterUtils::CreateRider(data);
        // ASSERT can't be used here, as it returns without a value and this function returns a
        // reference.
        EXPECT_NE(rider, nullptr);
        return *rider;
    }
    static Transform& Bone(RiderIK& rider, const char* path) { return *rider.transform().Find(path); }
};

TEST_F(RiderIKTest, HandsStayOnTheGripsAndFeetOnThePegsAsTheBikeTiltsAndTheBodyLeans) {
    BikePoints bike;
    RiderIK& rider = MakeRider();
    rider.Init(bike.root->transform());
    ASSERT_EQ(rider.points().size(), 10u);
    Step();
    const char* hand = "Hips/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand";
    const char* rightHand = "Hips/Spine/Chest/RightUpperArm/RightForearm/RightHand";
    const char* foot = "Hips/LeftThigh/LeftShin/LeftFoot";
    const char* rightFoot = "Hips/RightThigh/RightShin/RightFoot";
    // Tilt of the bike (degrees about x) and the rider's lean on it (m along the bike's z and y).
    const struct {
        float tilt;
        glm::vec2 lean;
    } poses[] = {{0, {0, 0}},         {-30, {0, 0}},           {30, {0, 0}},
                 {0, {0.1f, -0.05f}}, {-20, {-0.04f, -0.04f}}, {25, {0.08f, 0.02f}}};
    for (const auto& pose : poses) {
        bike.root->transform().SetPosition({0, 0.5f, 3});
        bike.root->transform().SetLocalEulerAngles({pose.tilt, 0, 0});
        // The lean is added to the rest position of the body point: {0.1, -0.05} gives y = 0.92 -
        // 0.05 = 0.87 and z = -0.08 + 0.1 = 0.02. Grips and pegs stay put, so arms and legs have
        // to make up for it.
        bike.body->SetLocalPosition(glm::vec3(0, 0.92f + pose.lean.y, -0.08f + pose.lean.x));
        Step();
        SCOPED_TRACE(testing::Message() << "tilt " << pose.tilt << " lean " << pose.lean.x << ", " << pose.lean.y);
        // Limbs may miss by 3 mm, as they come out of solving a chain of bones; the hips are
        // placed directly on the body point and get 0.1 mm.
        EXPECT_LT(glm::distance(Bone(rider, hand).position(), bike.At("LeftGrip")), 0.003f);
        EXPECT_LT(glm::distance(Bone(rider, rightHand).position(), bike.At("RightGrip")), 0.003f);
        EXPECT_LT(glm::distance(Bone(rider, foot).position(), bike.At("LeftPeg")), 0.003f);
        EXPECT_LT(glm::distance(Bone(rider, rightFoot).position(), bike.At("RightPeg")), 0.003f);
        EXPECT_LT(glm::distance(Bone(rider, "Hips").position(), bike.body->position()), 1e-4f);
        // The rider follows the bike's position only; its body leans with the tilt through the body point.
        EXPECT_LT(glm::distance(rider.transform().position(), bike.root->transform().position()), 1e-5f);
        // The look-at turns the body a little toward the head's target.
        EXPECT_GT(glm::dot(Bone(rider, "Hips").up(), bike.body->up()), std::cos(glm::radians(5.0f)));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RiderIKTest, PointsBindByExactNameToTheFirstTransformAndReportMissingOnes) {
    auto& bike = SceneObject::Create("Bike");
    auto& first = SceneObject::Create("Grip", &bike.transform());
    // A second "Grip" below the first and a lower-case "grip" beside it: the search has to stop at
    // the first match and tell upper from lower case.
    SceneObject::Create("Grip", &first.transform());
    SceneObject::Create("grip", &bike.transform());
    auto& own = SceneObject::Create("Own");

    auto& rider = SceneObject::Create("Rider");
    rider.AddComponent<engine::Animator>();
    auto& ik = rider.AddComponent<RiderIK>();
    auto& exact = SceneObject::Create("A", &rider.transform()).AddComponent<RiderIKPointAvatarGoal>();
    exact.pointName = "Grip";
    auto& lower = SceneObject::Create("B", &rider.transform()).AddComponent<RiderIKPointAvatarGoal>();
    lower.pointName = "GRIP";
    auto& fixed = SceneObject::Create("C", &rider.transform()).AddComponent<RiderIKPointAvatarHint>();
    // With runtimePoint off, the point keeps the transform given here: Init neither looks it up
    // nor reports it, and Clear leaves it bound.
    fixed.runtimePoint = false;
    fixed.point = &own.transform();

    ik.Init(bike.transform());
    EXPECT_EQ(exact.point.TryGet(), &first.transform());
    EXPECT_EQ(lower.point.TryGet(), nullptr);
    // One error for three points: the bound one and the fixed one report nothing, and the failed
    // lookup does not stop Init.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No IK point with name \"GRIP\"");
    EXPECT_EQ(fixed.point.TryGet(), &own.transform());

    ik.Clear();
    EXPECT_EQ(exact.point.TryGet(), nullptr);
    EXPECT_EQ(fixed.point.TryGet(), &own.transform());
}

TEST_F(RiderIKTest, AGoalOfWeightAQuarterPullsTheHandAQuarterOfTheWay) {
    BikePoints bike;
    RiderIK& rider = MakeRider();
    const char* hand = "Hips/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand";
    // Switched off before Init, which collects active points only; the size of 1 below confirms
    // that the left hand is left alone to pull.
    for (Transform* point : Bone(rider, "IKPoints").children())
        point->sceneObject().SetActive(point->sceneObject().name() == "LeftHandPoint");
    rider.Init(bike.root->transform());
    ASSERT_EQ(rider.points().size(), 1u);
    rider.points()[0]->weight = 0.25f;
    bike.root->transform().Find("LeftGrip")->SetLocalPosition({-0.27f, 1.0f, 0.3f});
    // Taken before the step because the quarter is measured from the pose without IK: a hand 0.4 m
    // from the grip should end 0.1 m closer to it.
    const glm::vec3 before = Bone(rider, hand).position();
    Step();
    const glm::vec3 expected = glm::mix(before, bike.At("LeftGrip"), 0.25f);
    EXPECT_LT(glm::distance(Bone(rider, hand).position(), expected), 0.003f);
}

TEST_F(RiderIKTest, ThePreviewPosesTheRiderAgainstNamedTransformsAndUnbindsAgain) {
    BikePoints bike;
    RiderIK& rider = MakeRider();
    auto& preview = rider.sceneObject().AddComponent<EditorRiderIK>();
    preview.pointsSource = &bike.root->transform();
    bike.root->transform().SetPosition({0, 0, 1});
    // The test never calls Init; the preview component binds the points to pointsSource on its own
    // while the loop runs.
    Step(2);
    const char* hand = "Hips/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand";
    EXPECT_LT(glm::distance(Bone(rider, hand).position(), bike.At("LeftGrip")), 0.003f);
    // The points are unbound again after the pose is applied, so the preview leaves no references
    // to the bike behind.
    for (const auto& point : rider.points()) EXPECT_EQ(point->point.TryGet(), nullptr);
}

}  // namespace
}  // namespace mv8k::vehicles
