/*
 * Drives an Animation component by hand and reads the results from a child object named Arm. Most
 * tests add clips made by Slide, call Play or CrossFade, move time on with Step, and then look at
 * the arm's x, the state's weight and time, or the calls an event made. Steps are fixed numbers,
 * so each expected pose can be worked out. The last test leaves the stepping to the
 * AnimationSystem.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {
namespace {

// Takes the clip's events. Methods are found by the names given in Describe, and `calls` keeps the
// order they came in.
struct Receiver : SceneBehaviour {
    std::vector<std::string> calls;
    void OnHit(std::string side) { calls.push_back(side); }
    void OnEnd() { calls.push_back("end"); }
    static void Describe(TypeBuilder<Receiver>& type) {
        type.Base<SceneBehaviour>().Method("OnHit", &Receiver::OnHit).Method("OnEnd", &Receiver::OnEnd);
    }
};

// A plain float on a component, which a curve reaches through the described name "level".
struct Gauge : SceneBehaviour {
    float level = 0;
    static void Describe(TypeBuilder<Gauge>& type) { type.Base<SceneBehaviour>().Field("level", &Gauge::level); }
};

class AnimationTest : public AnimFixture {
protected:
    void SetUp() override {
        // The base registers the component types first. TearDown resets the registry, so the test
        // types are added anew for each test.
        AnimFixture::SetUp();
        Types().Add<Receiver>("Tests.Receiver", "Tests");
        Types().Add<Gauge>("Tests.Gauge", "Tests");
        root = &SceneObject::Create("Rider");
        arm = &SceneObject::Create("Arm", &root->transform());
        animation = &root->AddComponent<Animation>();
        // Otherwise a scene update could start a clip that the test did not ask for.
        animation->playAutomatically = false;
    }
    float ArmX() const { return arm->transform().localPosition().x; }

    SceneObject* root = nullptr;
    SceneObject* arm = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlaysByNameAndStopsAtTheEndOfAOnceClip) {
    animation->AddClip(Slide("wave", "Arm", 0, 1));
    EXPECT_FALSE(animation->Play("nothing"));
    ASSERT_TRUE(animation->Play("wave"));
    animation->Step(0.5f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-5f);
    EXPECT_TRUE(animation->IsPlaying("wave"));
    // 1.25 s in all passes the end of the 1 s clip. The end pose is applied, then the state stops
    // and its time goes back to 0.
    animation->Step(0.75f);
    EXPECT_NEAR(ArmX(), 1, 1e-5f);  // the last pose stays
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(animation->GetState("wave")->time, 0);
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsOverTheFadeLength) {
    // Both clips hold still, at 0 and at 10, so the arm's x is ten times the weight of "high".
    animation->AddClip(Slide("low", "Arm", 0, 0, 1, WrapMode::Loop));
    animation->AddClip(Slide("high", "Arm", 10, 10, 1, WrapMode::Loop));
    animation->Play("low");
    animation->Step(0.1f);
    ASSERT_TRUE(animation->CrossFade("high", 0.5f));
    auto low = animation->GetState("low"), high = animation->GetState("high");

    // Over a fade of 0.5 s, 0.25 s moves half of the weight from one to the other.
    animation->Step(0.25f);
    EXPECT_NEAR(low->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(high->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(ArmX(), 5, 1e-4f);

    animation->Step(0.25f);
    EXPECT_NEAR(high->weight, 1, 1e-5f);
    EXPECT_FALSE(low->enabled);  // faded out, so stopped
    EXPECT_NEAR(ArmX(), 10, 1e-4f);
    animation->Step(0.25f);
    // The incoming clip runs from the start of the fade: three steps of 0.25 s.
    EXPECT_NEAR(high->time, 0.75f, 1e-5f);
}

TEST_F(AnimationTest, PosesAFractionOfAClipAndKeepsThePoseWhenStopped) {
    animation->AddClip(Slide("wave", "Arm", 0, 2, 4));
    auto state = animation->GetState("wave");
    // At speed 0 the state stays at the time set by hand. Play must not rewind it: a quarter of 4
    // s is 1 s, where the slide from 0 to 2 is at 0.5.
    state->speed = 0;
    state->time = state->length() * 0.25f;
    animation->Play("wave");
    // Applies the pose at once, without moving time on. It has to come before Stop, since a
    // stopped state no longer poses the arm.
    animation->Sample();
    animation->Stop("wave");
    EXPECT_NEAR(ArmX(), 0.5f, 1e-5f);
    EXPECT_FALSE(animation->IsPlaying("wave"));
    animation->Step(1);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-5f);
}

TEST_F(AnimationTest, EventsFireOnceAtTheirTimeEachPass) {
    auto& receiver = root->AddComponent<Receiver>();
    auto& clip = Slide("kick", "Arm", 0, 1, 1, WrapMode::Loop);
    clip.AddEvent({0.45f, "OnHit", Value("left")});
    clip.AddEvent({0, "OnEnd", {}});
    animation->AddClip(clip);
    animation->Play("kick");
    std::vector<std::size_t> counts;
    for (int i = 0; i < 12; ++i) {
        // 0.125 is exact in binary, so the eighth step ends exactly at 1. That still belongs to
        // the first pass, and the event at 0 comes again only in the ninth. The event at 0.45
        // falls in the fourth step, from 0.375 to 0.5, and in the twelfth.
        animation->Step(0.125f);
        counts.push_back(receiver.calls.size());
    }
    // OnEnd at 0 in the first step, OnHit in the step over 0.45, OnEnd again when the second pass begins.
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4}));
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"end", "left", "end", "left"}));
}

TEST_F(AnimationTest, CurvesDriveRotationScaleAndReflectedFields) {
    auto& gauge = arm->AddComponent<Gauge>();
    auto& clip = ObjectStore::Instance().New<AnimationClip>();
    clip.SetName("all");
    clip.SetCurve("Arm", "", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 1, 90));
    // An empty path means the object that is sampled, and "Transform" names the component that the
    // empty string stands for elsewhere.
    clip.SetCurve("", "Transform", "localScale.z", AnimationCurve::Linear(0, 1, 1, 3));
    clip.SetCurve("Arm", "Tests.Gauge", "level", AnimationCurve::Linear(0, 0, 1, 0.8f));
    // This curve and the next find no target, a missing field and a missing object. They must not
    // keep the others from being applied.
    clip.SetCurve("Arm", "Tests.Gauge", "missing", AnimationCurve::Linear(0, 0, 1, 1));
    clip.SetCurve("Nobody", "", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip.SampleAnimation(root->transform(), 0.5f);
    EXPECT_NEAR(arm->transform().localEulerAngles().y, 45, 1e-3f);
    EXPECT_NEAR(root->transform().localScale().z, 2, 1e-5f);
    EXPECT_NEAR(gauge.level, 0.4f, 1e-5f);

    auto& turn = ObjectStore::Instance().New<AnimationClip>();
    glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The four curves make up one quaternion, a quarter turn about y, so they have to be applied
    // together whatever order they were added in.
    turn.SetCurve("Arm", "", "localRotation.y", AnimationCurve::Constant(0, 1, quarter.y));
    turn.SetCurve("Arm", "", "localRotation.w", AnimationCurve::Constant(0, 1, quarter.w));
    turn.SetCurve("Arm", "", "localRotation.x", AnimationCurve::Constant(0, 1, 0));
    turn.SetCurve("Arm", "", "localRotation.z", AnimationCurve::Constant(0, 1, 0));
    turn.SampleAnimation(root->transform(), 0.3f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(arm->transform().localRotation(), quarter), 1, 1e-5f);
}

TEST_F(AnimationTest, RunsFromTheAnimationSystemWhileEnabled) {
    animation->clip = Slide("auto", "Arm", 0, 1);
    animation->playAutomatically = true;
    // This has to run before the animation system's update, which moves on only what is already
    // playing.
    SceneGraph::Instance().Update();  // start plays the default clip
    AnimationSystem::Instance().Update(0.25f);
    EXPECT_NEAR(ArmX(), 0.25f, 1e-5f);
    animation->SetEnabled(false);
    // Had the disabled component still run, the arm would be at 0.5.
    AnimationSystem::Instance().Update(0.25f);
    EXPECT_NEAR(ArmX(), 0.25f, 1e-5f);
}

}  // namespace
}  // namespace mv8k::engine
