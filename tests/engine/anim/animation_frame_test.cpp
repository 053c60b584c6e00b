#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/register_types.h"
#include "engine/scene/engine_fixture.h"

namespace mv8k::engine {
namespace {

// Reads the arm in the late update: the pose of this frame is there by then.
struct Follower : SceneBehaviour {
    Transform* arm = nullptr;
    std::vector<float> seen;
    void OnLateUpdate() override { seen.push_back(arm->localPosition().x); }
};

using AnimationFrameTest = EngineFixture;

TEST_F(AnimationFrameTest, ClipsMoveOnWithScaledTimeBeforeTheLateUpdate) {
    RegisterTypes();
    auto& root = SceneObject::Create("Rider");
    auto& arm = SceneObject::Create("Arm", &root.transform());
    auto& clip = ObjectStore::Instance().New<AnimationClip>();
    clip.SetName("wave");
    clip.wrapMode = WrapMode::Loop;
    clip.SetCurve("Arm", "", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    auto& animation = root.AddComponent<Animation>();
    animation.clip = &clip;
    auto& follower = root.AddComponent<Follower>();
    follower.arm = &arm.transform();

    Step(3);  // started in the first frame's update, the clip moves on in that frame already
    Time::SetTimeScale(0);
    Step(2);
    ASSERT_EQ(follower.seen.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(follower.seen[i], static_cast<float>(std::min<std::size_t>(i, 2) + 1) * 0.02f, 1e-4f) << i;
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace mv8k::engine
