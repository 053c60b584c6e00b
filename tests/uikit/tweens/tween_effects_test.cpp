/*
 * Checks single effects and the composites built from them by setting a normalized time and
 * reading the outcome, with no player involved. Transform and colour effects are read back from
 * the object they change. Groups, queues, sequences and mixes are given Probe members, whose
 * recorded values show how the parent's time was divided and curved before it reached them. Log
 * messages are collected in SetUp, because several cases expect a warning or an error in place of
 * a change.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "uikit/tweens/gui_effect_animation.h"
#include "uikit/tweens/gui_effect_composites.h"
#include "uikit/tweens/gui_effect_transforms.h"

namespace mv8k::uikit {
namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::SceneObject;

// Records every curved time it is shown.
class Probe : public GUIEffect {
public:
    std::vector<float> shown;

protected:
    void ShowTime(float t) override { shown.push_back(t); }
};

class TweenEffectsTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // Puts each probe on an object of its own; the seconds matter only to composites that share
    // out time by length.
    Probe& MakeProbe(float seconds = 0.25f) {
        auto& probe = SceneObject::Create("probe").AddComponent<Probe>();
        probe.SetDefaultTime(seconds);
        return probe;
    }
    std::vector<std::string> warnings;
};

TEST_F(TweenEffectsTest, TheStoredTimeIsUncurvedAndClampedUnlessFree) {
    Probe& probe = MakeProbe();
    probe.curve = AnimationCurve::Linear(0, 0, 1, 2);
    probe.curve.postWrapMode = engine::WrapMode::Default;
    // The time is clamped to 1 before the curve is applied, so 1 is stored while the probe is
    // shown the curve's end value, 2.
    probe.SetNormalizedTime(1.7f);
    EXPECT_EQ(probe.normalizedTime(), 1);
    EXPECT_FLOAT_EQ(probe.shown.back(), 2);
    auto& moving = SceneObject::Create("mover").AddComponent<GUIEffectMoving>();
    moving.endLocalPosition = {10, 0, 0};
    moving.curve = AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});  // a line that keeps its slope past the end
    moving.curve.postWrapMode = engine::WrapMode::Default;
    moving.SetUnclampedNormalizedTime(1.7f);
    EXPECT_FLOAT_EQ(moving.unclampedNormalizedTime(), 1.7f);
    // The expected position uses the curve's own value at 1.7, so the check is that the time
    // reaches the curve unclamped, whatever the curve gives past its last key.
    EXPECT_NEAR(moving.transform().localPosition().x, 10 * moving.curve.Evaluate(1.7f), 1e-4);
    EXPECT_EQ(probe.length(), 0.25f);
}

TEST_F(TweenEffectsTest, TransformEffectsLerpTheirOwnTransform) {
    auto& object = SceneObject::Create("t");
    auto& rotating = object.AddComponent<GUIEffectRotating>();
    rotating.endLocalAngles = {0, 0, 90};
    rotating.SetNormalizedTime(0.5f);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 45, 1e-3);
    auto& scaling = object.AddComponent<GUIEffectScaling>();
    // Neither end is set, so this also fixes the defaults: scale runs from 0 to 1.
    scaling.SetNormalizedTime(0.25f);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(0.25f));
    // Anchored position exists only on a RectTransform, so the object is created with one in place
    // of a plain transform.
    auto& ui = SceneObject::Create<engine::RectTransform>("ui");
    auto& uiMoving = ui.AddComponent<GUIEffectUIMoving>();
    uiMoving.endAnchorPosition = {100, -40};
    uiMoving.SetNormalizedTime(0.5f);
    EXPECT_EQ(static_cast<engine::RectTransform&>(ui.transform()).anchoredPosition(), glm::vec2(50, -20));
}

TEST_F(TweenEffectsTest, ATransformLerpWithoutEndsWarnsOnEverySet) {
    auto& object = SceneObject::Create("t");
    auto& lerp = object.AddComponent<GUIEffectTransformLerp>();
    lerp.from = &SceneObject::Create("a").transform();
    // The to end is still null. Each set warns again and is dropped whole: the stored time stays
    // at 0 too.
    lerp.SetNormalizedTime(0.5f);
    lerp.SetNormalizedTime(0.7f);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Not initialized", "Not initialized"}));
    EXPECT_EQ(lerp.normalizedTime(), 0);
    auto& b = SceneObject::Create("b").transform();
    b.SetPosition({10, 20, 0});
    b.SetLocalScale({3, 3, 3});
    lerp.to = &b;
    // The same effect works as soon as both ends are there. Halfway from the origin to (10, 20, 0)
    // is (5, 10, 0), and from scale 1 to 3 it is 2.
    lerp.SetNormalizedTime(0.5f);
    EXPECT_EQ(object.transform().position(), glm::vec3(5, 10, 0));
    EXPECT_EQ(object.transform().localScale(), glm::vec3(2));
}

TEST_F(TweenEffectsTest, UIColourKeepsTheGraphicsAlpha) {
    auto& object = SceneObject::Create<engine::RectTransform>("image");
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor({1, 1, 1, 0.4f});
    auto& tint = object.AddComponent<GUIEffectUIColor>();
    tint.from = {1, 0, 0, 1};
    tint.to = {0, 0, 1, 1};
    // Both tint colours have alpha 1, so the 0.4 can only have come from the image. With
    // changeAlpha on, the blended alpha replaces it.
    tint.SetNormalizedTime(0.5f);
    EXPECT_EQ(image.color(), (Color{0.5f, 0, 0.5f, 0.4f}));
    tint.changeAlpha = true;
    tint.SetNormalizedTime(1);
    EXPECT_EQ(image.color(), (Color{0, 0, 1, 1}));
}

TEST_F(TweenEffectsTest, AGroupShowsItsCurvedTimeThroughEachMembersCurve) {
    auto& group = SceneObject::Create("group").AddComponent<GUIEffectGroup>();
    Probe& eased = MakeProbe();
    eased.curve = AnimationCurve::Linear(0, 0, 1, 0.5f);
    Probe& plain = MakeProbe();
    group.effects = {&eased, nullptr, &plain};
    group.curve = AnimationCurve::Linear(0, 0, 1, 0.5f);
    // The group's curve turns 1 into 0.5. The plain probe is shown that, and the eased one halves
    // it again to 0.25, so the curves are applied one after the other.
    group.SetNormalizedTime(1);
    EXPECT_FLOAT_EQ(eased.shown.back(), 0.25f);
    EXPECT_FLOAT_EQ(plain.shown.back(), 0.5f);
    EXPECT_EQ(errors, (std::vector<std::string>{"Empty effect slot 1"}));  // told once, then skipped
    group.SetNormalizedTime(0.5f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TweenEffectsTest, AGroupCanTakeItsChildren) {
    auto& root = SceneObject::Create("group");
    auto& group = root.AddComponent<GUIEffectGroup>();
    group.getFromChildren = true;
    // The child is added after the flag is set and is still found. A count of 1 also means that
    // the group does not list itself.
    auto& child = SceneObject::Create("child", &root.transform()).AddComponent<Probe>();
    group.SetNormalizedTime(0.3f);
    ASSERT_EQ(group.effects.size(), 1u);
    EXPECT_FLOAT_EQ(child.shown.back(), 0.3f);
}

TEST_F(TweenEffectsTest, AQueuePlaysItsMembersInTurn) {
    auto& queue = SceneObject::Create("queue").AddComponent<GUIEffectQueue>();
    Probe& first = MakeProbe(0.2f);
    Probe& empty = MakeProbe(0);
    Probe& third = MakeProbe(0.3f);
    queue.effects = {&first, &empty, &third};
    // The lengths add up to 500 ms, so 0.5 is 250 ms in: the first member is done after 200, and
    // the third is 50 ms into its 300.
    queue.SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(first.shown.back(), 1);
    EXPECT_FLOAT_EQ(empty.shown.back(), 0);
    EXPECT_FLOAT_EQ(third.shown.back(), 50.0f / 300);
    queue.SetNormalizedTime(1);
    // A member without length has no fraction to show, so it stays at 0 even when the queue is at
    // its end.
    EXPECT_FLOAT_EQ(empty.shown.back(), 0);
    EXPECT_FLOAT_EQ(third.shown.back(), 1);
    first.SetDefaultTime(5);  // not seen: the total was taken once
    queue.SetNormalizedTime(0.1f);
    // The old total of 500 ms puts 0.1 at 50 ms, but the member's share is taken from its new
    // length of 5000 ms, giving 0.01. The tolerance leaves room for an error of one millisecond,
    // which is 0.0002 here.
    EXPECT_NEAR(first.shown.back(), 50.0f / 5000, 3e-4);
    // Takes the total again: 5 + 0 + 0.3 = 5.3.
    queue.ResetDefaultTime();
    EXPECT_FLOAT_EQ(queue.defaultTime(), 5.3f);
}

TEST_F(TweenEffectsTest, ASequenceCountsItsElementsLengths) {
    auto& sequence = SceneObject::Create("sequence").AddComponent<GUIEffectSequence>();
    Probe& a = MakeProbe(0.1f);
    Probe& b = MakeProbe(0.3f);
    sequence.elements = {{{}, &a}, {{}, nullptr}, {{}, &b}};
    EXPECT_FLOAT_EQ(sequence.length(), 0.4f);
    // The empty element adds no length, so this is 200 ms of 400: a ended at 100, and b is 100 ms
    // into its 300.
    sequence.SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(a.shown.back(), 1);
    EXPECT_FLOAT_EQ(b.shown.back(), 100.0f / 300);
    // Unlike the queue, the sequence sees a changed member without a reset.
    b.SetDefaultTime(0.1f);
    EXPECT_FLOAT_EQ(sequence.length(), 0.2f);
}

TEST_F(TweenEffectsTest, MixElementsRunInTheirOwnWindows) {
    auto& mix = SceneObject::Create("mix").AddComponent<GUIEffectMix>();
    Probe& early = MakeProbe();
    Probe& point = MakeProbe();
    // The last two numbers are the window in the mix's own time. Within 0 to 0.5, a mix time of
    // 0.25 is halfway; after the window the element stays at its end.
    mix.elements().push_back({{}, &early, AnimationCurve::Linear(0, 0, 1, 1), 0, 0.5f});
    // A window with no width acts as a switch: the start of the curve, 0.2, shows until 0.6, and
    // its end, 0.8, from 0.6 on.
    mix.elements().push_back({{}, &point, AnimationCurve::Linear(0, 0.2f, 1, 0.8f), 0.6f, 0.6f});
    // An element with nothing in it, which the mix has to pass over at each of the times below.
    mix.elements().push_back({});
    const struct {
        float t, early, point;
    } cases[] = {{0, 0, 0.2f}, {0.25f, 0.5f, 0.2f}, {0.59f, 1, 0.2f}, {0.6f, 1, 0.8f}, {1, 1, 0.8f}};
    for (const auto& c : cases) {
        mix.SetNormalizedTime(c.t);
        EXPECT_FLOAT_EQ(early.shown.back(), c.early) << c.t;
        EXPECT_FLOAT_EQ(point.shown.back(), c.point) << c.t;
    }
}

TEST_F(TweenEffectsTest, AnAnimationEffectWithoutAnimationWarns) {
    auto& effect = SceneObject::Create("anim").AddComponent<GUIEffectAnimation>();
    effect.SetNormalizedTime(0.5f);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Not initialized"}));
}

TEST(EffectPlayerUtilsTest, TimeHelpers) {
    EXPECT_EQ(EffectPlayerUtils::SecondsToMilliseconds(0.2999f), 299);
    // Rounds down and not towards zero: -0.5 ms becomes -1, just as 299.9 becomes 299.
    EXPECT_EQ(EffectPlayerUtils::SecondsToMilliseconds(-0.0005f), -1);
    // The product does not fit an int, so the result is held at the largest one.
    EXPECT_EQ(EffectPlayerUtils::SecondsToMilliseconds(1e12f), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(EffectPlayerUtils::MillisecondsToSeconds(250), 0.25f);
    EXPECT_FLOAT_EQ(ScriptableEffectUtils::GetEffectTime(0.3f, false), 0.7f);
    // An update mode with no clock of its own reads as 0.
    EXPECT_EQ(EffectPlayerUtils::GetTimer(static_cast<EffectPlayerUpdateMode>(7), true), 0);
}

}  // namespace
}  // namespace mv8k::uikit
