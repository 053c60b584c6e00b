/*
 * Checks that setting a clip's progress poses the object at once and leaves the animation stopped,
 * so later frames do not move it.
 */
#include "foundation/scene/animation_utils.h"

#include <gtest/gtest.h>

#include "../jobs_fixture.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"

namespace mv8k::foundation {
namespace {

using engine::SceneObject;

class AnimationUtilsTest : public JobsFixture {};

TEST_F(AnimationUtilsTest, AClipIsPosedAtAFractionOfItsLengthAndLeftStopped) {
    auto& clip = engine::ObjectStore::Instance().New<engine::AnimationClip>();
    clip.SetName("slide");
    // The curve rises from 0 at 0 s to 4 at 2 s, so half of the clip's length is 1 s and x is 2
    // there.
    clip.SetCurve("", "", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 2, 4));
    SceneObject& object = Make("slider");
    auto& animation = object.AddComponent<engine::Animation>();
    // With automatic play off, only the call under test can start the clip.
    animation.playAutomatically = false;
    engine::AnimationState& state = animation.AddClip(&clip);

    AnimationUtils::SetClipProgress(animation, state, 0.5f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 2);  // the pose at 1 s of 2
    EXPECT_FALSE(animation.isPlaying());
    Step(3);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 2);
}

}  // namespace
}  // namespace mv8k::foundation
