/*
 * Evaluates keyframed curves and wraps time for curves and clips. SetKeys and AddKey keep the keys
 * sorted by finite times, which the binary searches in Evaluate rely on. Evaluate first brings the
 * time into the key range with WrapTime, then interpolates between the two keys around it.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"

namespace mv8k::engine {

namespace {

// fmod keeps the sign of the time, so negative results move up one length: -0.5 over a length of 2
// becomes 1.5.
float Repeat(float time, float length) {
    float wrapped = std::fmod(time, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

// One round trip takes twice the length. With length 2, time 3 lies on the way back and gives 4 -
// 3 = 1.
float PingPong(float time, float length) {
    float wrapped = Repeat(time, 2 * length);
    return wrapped > length ? 2 * length - wrapped : wrapped;
}

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
    type.Property("keys", &AnimationCurve::CopyKeys, &AnimationCurve::SetKeys)
        .Field("preWrapMode", &AnimationCurve::preWrapMode)
        .Field("postWrapMode", &AnimationCurve::postWrapMode)
        .Method("Evaluate", &AnimationCurve::Evaluate);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so one key with the end value stands for the line.
    if (t0 == t1) return AnimationCurve({{t0, v1, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({{t0, v1, 0, 0}});
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// A NaN time would break the ordering that the sort needs. Unlike AddKey, this keeps keys that
// share a time, in their given order.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    _keys = std::move(keys);
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    // The size, one past the last index, tells the caller that nothing was inserted.
    if (!std::isfinite(key.time)) return _keys.size();
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, ByTime);
    if (at != _keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = _keys.insert(at, key);
    }
    return static_cast<std::size_t>(at - _keys.begin());
}

// Needs at least one key; Evaluate handles the empty curve before calling. A time inside the range
// passes through the clamp unchanged.
float AnimationCurve::WrapTime(float time) const {
    float first = _keys.front().time, last = _keys.back().time, span = last - first;
    if (span <= 0 || std::isnan(time)) return first;
    WrapMode mode = time < first ? preWrapMode : time > last ? postWrapMode : WrapMode::Once;
    switch (mode) {
        case WrapMode::Loop: return first + Repeat(time - first, span);
        case WrapMode::PingPong: return first + PingPong(time - first, span);
        default: return std::clamp(time, first, last);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    time = WrapTime(time);
    // The search finds the first key strictly after the time, so a.time <= time < b.time and dt is
    // above zero even when keys share a time.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (next == _keys.end()) return _keys.back().value;
    if (next == _keys.begin()) return next->value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    // Hermite weights; tangents are slopes per second, so they are scaled by dt. Halfway, s = 0.5
    // gives 0.5, 0.125, 0.5 and -0.125, so flat tangents yield the mean of both values.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float WrapClipTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Once:
        case WrapMode::ClampForever: return std::clamp(time, 0.0f, length);
        case WrapMode::PingPong: return PingPong(time, length);
        default: {
            // Loop: the end of a cycle shows the last frame, not the first of the next.
            float wrapped = Repeat(time, length);
            // With length 2, time 4 gives 2 rather than 0, while time 0 still gives 0.
            return wrapped == 0 && time > 0 ? length : wrapped;
        }
    }
}

}  // namespace mv8k::engine
