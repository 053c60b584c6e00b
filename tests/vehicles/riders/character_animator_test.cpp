/*
 * Builds riders with short clips made in code, advances them frame by frame and checks which clip
 * the animator has brought to the front. The animator is driven through PlayAnimation or left to
 * its own idle loop, and the outcome is read back from the states of the Animation on the same
 * object. The messages gathered in the log show when the loop gave up. Frames last 0.02 s, so step
 * counts translate directly into clip and delay times. A last test does the same with the rider
 * built from content.
 */
#include "vehicles/riders/character_animator.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/object_store.h"
#include "engine/scene/time.h"
#include "rider_fixture.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/riders/character_utils.h"

namespace mv8k::vehicles {
namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::SceneObject;

class CharacterAnimatorTest : public RiderFixture {
protected:
    // A rider whose animation holds clips of these names, each `seconds` long.
    CharacterAnimator& Rider(std::vector<std::string> names, float seconds = 1) {
        auto& rider = SceneObject::Create("Rider");
        // The curves below address their target by the name "Arm", so a child of that name must
        // exist.
        SceneObject::Create("Arm", &rider.transform());
        auto& animation = rider.AddComponent<Animation>();
        // With automatic play off, a clip that plays was started by the animator and not by the
        // Animation itself.
        animation.playAutomatically = false;
        std::vector<engine::Handle<AnimationClip>> clips;
        for (auto& name : names) {
            auto& clip = engine::ObjectStore::Instance().New<AnimationClip>();
            clip.SetName(name);
            // A clip set to Once ends by itself, so any repeat seen in a test is the work of the
            // animator.
            clip.wrapMode = engine::WrapMode::Once;
            clip.SetCurve("Arm", "", "localPosition.x", engine::AnimationCurve::Linear(0, 0, seconds, 1));
            clips.emplace_back(&clip);
        }
        // The clips are set before the animator is added, so it finds them from its first frame
        // on.
        animation.SetClips(clips);
        _animation = &animation;
        return rider.AddComponent<CharacterAnimator>();
    }
    // The clip at full weight: the one faded to last.
    std::string Playing() const {
        std::string name;
        float weight = 0;
        // During a fade several clips play at once and the heaviest wins; on equal weights the
        // first one stays. A clip at weight 0 does not count, and with nothing playing the name is
        // empty.
        for (const auto& state : _animation->states())
            if (_animation->IsPlaying(state->name()) && state->weight > weight) {
                weight = state->weight;
                name = state->name();
            }
        return name;
    }

    Animation* _animation = nullptr;
};

TEST_F(CharacterAnimatorTest, ClipsOfAPrefixMatchInAnyLetterCase) {
    auto& animator = Rider({"Idle_A", "wave1", "idle_b", "Idler"});
    // The result keeps the order of the clips, and "Idler" belongs to it because nothing has to
    // separate the prefix from the rest of the name.
    EXPECT_EQ(animator.GetClips("IDLE"), (std::vector<std::string>{"Idle_A", "idle_b", "Idler"}));
    EXPECT_TRUE(animator.GetClips("jump").empty());
}

TEST_F(CharacterAnimatorTest, WithoutAnIdleClipTheLoopEndsAtOnce) {
    Rider({"wave1"});
    Step(3);
    EXPECT_EQ(Playing(), "");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "No clip starts with \"idle\"; the loop ends");
    // Another 50 frames add no second message, so the loop has really ended and does not try again
    // each frame.
    Step(50);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CharacterAnimatorTest, TheIdleLoopStartsItsClipOverAtItsEndWithinOneFrame) {
    Rider({"idle1"}, 0.2f);
    Step();
    EXPECT_EQ(Playing(), "idle1");
    const auto state = _animation->GetState("idle1");
    float lowest = 1;
    // The clip lasts 10 frames, so 40 frames cover about four rounds, and in none of them may it
    // be seen standing at its end.
    for (int i = 0; i < 40; ++i) {
        Step();
        lowest = std::min(lowest, state->normalizedTime());
        EXPECT_LT(state->normalizedTime(), 1.0f) << "frame " << i;
    }
    EXPECT_LT(lowest, 0.2f) << "started over";
    EXPECT_EQ(Playing(), "idle1");
}

TEST_F(CharacterAnimatorTest, AOneShotPlaysAfterItsDelayInGameTimeAndReturnsToIdle) {
    auto& animator = Rider({"wave1", "idle1"}, 1);
    Step();
    // At half speed the delay of 2 s takes 200 frames: after 195 the clip must still wait, and
    // after 205 it is about 0.05 s in.
    engine::Time::SetTimeScale(0.5f);
    animator.PlayAnimation(2, "wave");
    Step(195);  // 3.9 s of real time, 1.95 s of game time
    EXPECT_FALSE(_animation->IsPlaying("wave1"));
    Step(10);
    EXPECT_TRUE(_animation->IsPlaying("wave1"));
    engine::Time::SetTimeScale(1);
    Step(40);  // 0.85 s into the clip
    EXPECT_EQ(Playing(), "wave1");
    Step(20);  // 90 % through at 0.9 s, then 0.35 s of the fade back
    EXPECT_EQ(Playing(), "idle1");
}

TEST_F(CharacterAnimatorTest, AOneShotWithoutClipsFallsBackToIdle) {
    auto& animator = Rider({"idle1"}, 1);
    Step();
    // Stopping everything first ensures that the idle clip seen at the end was started anew and is
    // not left over from the loop.
    _animation->Stop();
    animator.PlayAnimation(0, "wave");
    Step(2);
    EXPECT_EQ(Playing(), "idle1");
}

}  // namespace
}  // namespace mv8k::vehicles

namespace mv8k::vehicles {
namespace {

TEST_F(CharacterAnimatorTest, TheDisplayRiderIdles) {
    auto data = std::make_shared<CharacterData>();
    data->info = engine::Assets::Load<CharacterInfo>("riders/records/1_characters/Rider");
    ICharacterSkin* skin = CharacterUtils::CreateCharacterSkin(data);
    ASSERT_NE(skin, nullptr);
    // A few frames let the skin's idle loop start; the empty log then shows that it found its
    // clips.
    Step(3);
    auto* animation = skin->skinObject().GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace mv8k::vehicles
