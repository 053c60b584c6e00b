#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/value_traits.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// How time runs outside a curve's keys or a clip's length. Once and ClampForever hold the end value of a
// curve; for a playing clip Once stops at the end and ClampForever holds the last pose.
enum class WrapMode : uint8_t { Default, Once, Loop, PingPong, ClampForever };

// A key of a curve. Tangents are slopes (value per second); an infinite one makes the segment a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(TypeBuilder<Keyframe>& type);
};

// A keyframed curve, cubic Hermite between keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The straight line from (t0, v0) to (t1, v1), held beyond its ends.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    // Zero tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 without keys; the value of the only key with one.
    float Evaluate(float time) const;

    std::span<const Keyframe> keys() const { return _keys; }
    std::size_t length() const { return _keys.size(); }
    // Inserts in time order and returns the index; a key at the time of another replaces it.
    std::size_t AddKey(Keyframe key);
    std::size_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void SetKeys(std::vector<Keyframe> keys);
    std::vector<Keyframe> CopyKeys() const { return _keys; }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    static void Describe(TypeBuilder<AnimationCurve>& type);

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> _keys;
};

// Keys and curves are values; reflection carries them as shared copies, so that behaviours can have curve
// fields that content sets.
template <class T>
struct BoxedValueTraits {
    static Value ToValue(const T& value) { return Value(std::make_shared<T>(value)); }
    static std::optional<T> FromValue(const Value& value) {
        if (value.isNone()) return T();
        if (auto shared = value.AsShared<T>()) return *shared;
        return std::nullopt;
    }
};
template <>
struct ValueTraits<Keyframe> : BoxedValueTraits<Keyframe> {};
template <>
struct ValueTraits<AnimationCurve> : BoxedValueTraits<AnimationCurve> {};

// The time of a clip of `length` seconds at `time` under `mode` (Default loops, as clips do when left unset).
float WrapClipTime(float time, float length, WrapMode mode);

}  // namespace mv8k::engine
