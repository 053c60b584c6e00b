/*
 * Tests the two-bone solver directly and then through the Animator's IK pass. The pass calls the
 * handlers on the animator's object, which set goals, hints and weights, and afterwards the limb's
 * bones are turned toward them. The arm has two bones of 1 m with the shoulder at the origin, so
 * its reach is 2 and world positions can be read as offsets from the shoulder. No clip is playing
 * here, so bones keep the pose of the last solve until a test resets them.
 */
#include "engine/anim/avatar_ik.h"

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/animator.h"

namespace mv8k::engine {
namespace {

// Asks for the right hand in each IK pass and notes the layer of each call, so the size of
// `layers` is the number of passes it took part in.
struct ReachFor : SceneBehaviour, IAnimatorIKHandler {
    Animator* animator = nullptr;
    glm::vec3 goal{0}, hint{0};
    float weight = 1;
    std::vector<int> layers;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        // Weights last for one pass, so they are set again in each call.
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        animator->SetIKPosition(AvatarIKGoal::RightHand, goal);
        animator->SetIKHintPosition(AvatarIKHint::RightElbow, hint);
        animator->SetIKHintPositionWeight(AvatarIKHint::RightElbow, 1);
    }
};

// A straight arm along +z: shoulder at the origin, elbow 1 m out, hand 1 m further.
class AvatarIKTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        rider = &SceneObject::Create("Rider");
        shoulder = &SceneObject::Create("Shoulder", &rider->transform());
        elbow = &SceneObject::Create("Elbow", &shoulder->transform());
        hand = &SceneObject::Create("Hand", &elbow->transform());
        // Positions are local to the parent, so the hand's (0, 0, 1) puts it at z = 2 in the
        // world.
        elbow->transform().SetLocalPosition({0, 0, 1});
        hand->transform().SetLocalPosition({0, 0, 1});
    }
    Transform& T(SceneObject* object) { return object->transform(); }

    SceneObject *rider = nullptr, *shoulder = nullptr, *elbow = nullptr, *hand = nullptr;
};

TEST_F(AvatarIKTest, AReachableGoalIsReachedBendingTowardTheHint) {
    struct Case {
        glm::vec3 goal, hint;
    };
    // The first two share a goal and mirror the hint, so the elbow must change sides. The last
    // goal is about 1.963 m away, close to the full reach of 2.
    const Case cases[] = {
        {{0.5f, 0, 1.2f}, {0, 1, 0.6f}},
        {{0.5f, 0, 1.2f}, {0, -1, 0.6f}},
        {{0, 0.3f, 0.9f}, {1, 0, 0.4f}},
        {{-0.2f, -0.1f, 1.95f}, {-1, 0, 1}},
    };
    for (const auto& c : cases) {
        // The solver starts from the current pose, so each case begins with the straight arm.
        // glm::quat takes w first, and this is no rotation.
        T(shoulder).SetLocalRotation(glm::quat(1, 0, 0, 0));
        T(elbow).SetLocalRotation(glm::quat(1, 0, 0, 0));
        SolveTwoBoneIK(T(shoulder), T(elbow), T(hand), c.goal, c.hint, 1);
        EXPECT_LT(glm::distance(T(hand).position(), c.goal), 1e-3f);
        // The solver may only turn the bones, so both must still be 1 m long.
        EXPECT_NEAR(glm::distance(T(shoulder).position(), T(elbow).position()), 1, 1e-4f);
        EXPECT_NEAR(glm::distance(T(elbow).position(), T(hand).position()), 1, 1e-4f);
        // The elbow leaves the line from shoulder to goal on the hint's side.
        glm::vec3 line = glm::normalize(c.goal);
        // Taking away the part along the line leaves the sideways part, for the elbow and for the
        // hint. Goals nearer than 2 keep the arm bent, so the elbow's part is not zero and can be
        // normalized.
        glm::vec3 offset = T(elbow).position() - line * glm::dot(T(elbow).position(), line);
        glm::vec3 hintSide = c.hint - line * glm::dot(c.hint, line);
        EXPECT_GT(glm::dot(glm::normalize(offset), glm::normalize(hintSide)), 0.99f)
            << c.goal.x << "," << c.goal.y << "," << c.goal.z;
    }
}

TEST_F(AvatarIKTest, AGoalOutOfReachStretchesTheArmTowardIt) {
    // About 4.24 m away, more than twice the reach, so the hand should stop 2 m out in the goal's
    // direction.
    glm::vec3 goal(3, 0, 3);
    SolveTwoBoneIK(T(shoulder), T(elbow), T(hand), goal, glm::vec3(0, 1, 0), 1);
    glm::vec3 reached = T(hand).position();
    EXPECT_NEAR(glm::length(reached), 2, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(reached), glm::normalize(goal)), 0.9999f);
}

TEST_F(AvatarIKTest, TheAnimatorRunsTheIKPassWithWeightsAndLookAt) {
    auto& animator = rider->AddComponent<Animator>();
    auto& reach = rider->AddComponent<ReachFor>();
    auto head = &SceneObject::Create("Head", &rider->transform());
    reach.animator = &animator;
    // The limb is given from its root to its end: upper bone, middle joint, end bone.
    animator.SetLimb(AvatarIKGoal::RightHand, &T(shoulder), &T(elbow), &T(hand));
    animator.SetHeadBone(&T(head));

    reach.goal = {0.5f, 0, 1.2f};
    reach.hint = {0, 1, 0.6f};
    // No controller is set. The IK pass runs all the same, once, for layer 0.
    animator.Update(0.02f);
    EXPECT_EQ(reach.layers, (std::vector<int>{0}));
    EXPECT_LT(glm::distance(T(hand).position(), reach.goal), 1e-3f);

    // A quarter weight pulls the hand a quarter of the way from its animated place.
    T(shoulder).SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Nothing animates the arm, so the pose of the last pass has to be undone by hand.
    T(elbow).SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The hand rests at z = 2 and the goal is at 1, so a quarter weight gives 2 - 0.25 = 1.75.
    reach.goal = {0, 0, 1};
    reach.weight = 0.25f;
    animator.Update(0.02f);
    EXPECT_LT(glm::distance(T(hand).position(), glm::vec3(0, 0, 1.75f)), 1e-3f);

    // Look-at: the head turns to the target, at most (1 - clamp) of a half turn.
    reach.weight = 0;
    // The last argument is the clamp. 0.5 allows up to 90 degrees, and the target at 45 degrees up
    // is within that.
    animator.SetLookAtWeight(1, 0.3f, 1, 1, 0.5f);
    animator.SetLookAtPosition({0, 5, 5});
    animator.Update(0.02f);
    EXPECT_NEAR(glm::dot(T(head).forward(), glm::normalize(glm::vec3(0, 1, 1))), 1, 1e-4f);
    T(head).SetLocalRotation(glm::quat(1, 0, 0, 0));
    animator.SetLookAtWeight(1, 0, 1, 0, 0.5f);
    // Straight behind would take 180 degrees. The clamp stops the head at 90, where its forward
    // direction is at right angles to +z and the dot product is 0.
    animator.SetLookAtPosition({0, 0, -5});
    animator.Update(0.02f);
    EXPECT_NEAR(glm::dot(T(head).forward(), glm::vec3(0, 0, 1)), 0, 1e-4f);
    // Weights last one pass.
    glm::quat before = T(head).rotation();
    // No look-at weight was set since the last pass, so the head must not move.
    animator.Update(0.02f);
    EXPECT_NEAR(glm::dot(T(head).rotation(), before), 1, 1e-6f);
}

TEST_F(AvatarIKTest, TheIKPassFollowsTheHandlersThatTheObjectHasNow) {
    auto& animator = rider->AddComponent<Animator>();
    animator.SetLimb(AvatarIKGoal::RightHand, &T(shoulder), &T(elbow), &T(hand));
    animator.Update(0.02f);  // no handler yet

    // Added after the animator has already updated, so handlers found once and kept would miss it.
    auto& first = rider->AddComponent<ReachFor>();
    first.animator = &animator;
    first.goal = {0.5f, 0, 1.2f};
    animator.Update(0.02f);
    EXPECT_EQ(first.layers.size(), 1u);
    EXPECT_LT(glm::distance(T(hand).position(), first.goal), 1e-3f);

    // It asks for the same hand with its own goal, left at the origin. From here on only the calls
    // are compared, not the hand's position.
    auto& second = rider->AddComponent<ReachFor>();
    second.animator = &animator;
    animator.Update(0.02f);
    EXPECT_EQ(first.layers.size(), 2u);
    EXPECT_EQ(second.layers.size(), 1u);

    // A disabled handler is left out of the pass but stays on the object.
    second.SetEnabled(false);
    animator.Update(0.02f);
    EXPECT_EQ(first.layers.size(), 3u);
    EXPECT_EQ(second.layers.size(), 1u);

    // The next pass must not call the destroyed handler. Its count can no longer be read either,
    // so only the second one's is checked.
    ObjectStore::Instance().DestroyImmediate(first);
    second.SetEnabled(true);
    animator.Update(0.02f);
    EXPECT_EQ(second.layers.size(), 2u);
}

TEST_F(AvatarIKTest, ARotationGoalTurnsTheEndBone) {
    auto& animator = rider->AddComponent<Animator>();
    // The limb is only a set of three bones, so the same arm can serve as a foot.
    animator.SetLimb(AvatarIKGoal::LeftFoot, &T(shoulder), &T(elbow), &T(hand));
    glm::quat turned = glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0));
    animator.SetIKRotation(AvatarIKGoal::LeftFoot, turned);
    animator.SetIKRotationWeight(AvatarIKGoal::LeftFoot, 1);
    // The IK pass runs even when no time goes by.
    animator.Update(0);
    // A quaternion and its negative are the same rotation, so the sign of the dot product does not
    // matter.
    EXPECT_NEAR(std::abs(glm::dot(T(hand).rotation(), turned)), 1, 1e-5f);
}

}  // namespace
}  // namespace mv8k::engine
