#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace mv8k::engine::math {

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Interpolations clamp t to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Wraps `t` into [0, length).
inline float Repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// The shortest turn from `current` to `target`, in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// Lerp of angles in degrees along the shortest turn; t clamps.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

}  // namespace mv8k::engine::math
