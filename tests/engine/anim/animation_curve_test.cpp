/*
 * Checks how curves are evaluated, how their keys are kept in order, and how clip time wraps. A
 * table of cases covers times on, between and beyond the keys. The expected values are worked out
 * by hand from the cubic Hermite formula and compared with a small tolerance.
 */
#include "engine/anim/animation_curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
    // On this line the value equals the time, so the result shows directly which time the wrap
    // mode chose.
    auto curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    return curve;
}

TEST(AnimationCurveTest, ValuesAtKeysBetweenAndBeyond) {
    const float step = std::numeric_limits<float>::infinity();
    // Keys are time, value, in tangent, out tangent. Halfway through a segment the value is the
    // mean of both ends plus an eighth of the segment's length times (out tangent - in tangent).
    // For the three keys at time 2 that is 3 + 2 * (1 - 2) / 8 = 2.75. An infinite tangent holds
    // the left key's value up to the next key.
    const CurveCase cases[] = {
        {"no keys", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({{2, 7, 0, 0}}), -5, 7},
        {"line at first key", AnimationCurve::Linear(0, 0, 1, 2), 0, 0},
        {"line at last key", AnimationCurve::Linear(0, 0, 1, 2), 1, 2},
        {"line between", AnimationCurve::Linear(0, 0, 1, 2), 0.5f, 1},
        {"held before", AnimationCurve::Linear(0, 0, 1, 2), -1, 0},
        {"held after", AnimationCurve::Linear(0, 0, 1, 2), 2, 2},
        {"ease at middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"hermite with tangents", AnimationCurve({{0, 0, 0, 1}, {1, 0, -1, 0}}), 0.5f, 0.25f},
        {"three keys, second segment", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {3, 5, 2, 2}}), 2, 2.75f},
        {"step", AnimationCurve({{0, 1, 0, step}, {1, 3, step, 0}}), 0.99f, 1},
        {"loop after", Wrapped(WrapMode::ClampForever, WrapMode::Loop), 1.25f, 0.25f},
        {"ping-pong after", Wrapped(WrapMode::ClampForever, WrapMode::PingPong), 1.25f, 0.75f},
        {"loop before", Wrapped(WrapMode::Loop, WrapMode::ClampForever), -0.25f, 0.75f},
        {"ping-pong before", Wrapped(WrapMode::PingPong, WrapMode::ClampForever), -0.25f, 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve;
    curve.AddKey(1, 10);
    curve.AddKey(0, 0);
    // AddKey returns the index where the key landed, here between 0 and 1.
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1u);
    EXPECT_EQ(curve.AddKey(1, 20), 2u);  // replaces the key at that time
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_FLOAT_EQ(curve.keys()[2].value, 20);
    // NaN compares false with any time, so it has no place in the order.
    curve.AddKey(std::nanf(""), 1);  // refused
    EXPECT_EQ(curve.length(), 3u);
    EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 0);
}

TEST(AnimationCurveTest, ClipTimeWraps) {
    EXPECT_FLOAT_EQ(WrapClipTime(2.5f, 2, WrapMode::Loop), 0.5f);
    EXPECT_FLOAT_EQ(WrapClipTime(4, 2, WrapMode::Loop), 2);  // the end of a pass shows its last frame
    // 0.5 past the end at 2 runs back to 1.5.
    EXPECT_FLOAT_EQ(WrapClipTime(2.5f, 2, WrapMode::PingPong), 1.5f);
    EXPECT_FLOAT_EQ(WrapClipTime(2.5f, 2, WrapMode::Once), 2);
    // A clip without length has no pass to wrap into, and the time is 0.
    EXPECT_FLOAT_EQ(WrapClipTime(1, 0, WrapMode::Loop), 0);
}

}  // namespace
}  // namespace mv8k::engine
