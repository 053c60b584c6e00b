#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mv8k::modes::RewardMath {

// Where `value` lies from `from` to `to`, clamped to 0..1; 0 over an empty range (and for NaN).
inline float InverseLerp01(float from, float to, float value) {
    if (from == to) return 0;
    const float t = (value - from) / (to - from);
    return t > 0 ? std::min(t, 1.0f) : 0.0f;
}

// The share of a span of real time that has passed, 0..1.
inline float Fraction(double start, double end, double now) {
    if (!(end > start)) return 1;
    return static_cast<float>(std::clamp((now - start) / (end - start), 0.0, 1.0));
}

// Experience sums from server data stay within int32.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace mv8k::modes::RewardMath
