#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

namespace mv8k::foundation::MathUtils {

inline bool Even(int x) {
    return (x & 1) == 0;
}
inline int IndexToFlag(int index) {
    return static_cast<int>(1u << (static_cast<unsigned>(index) & 31u));
}
inline int SetFlag(int x, int flag, bool use) {
    return use ? x | flag : x & ~flag;
}
// (mask AND flag) > 0: a common bit 31 alone counts as not set.
inline bool HasFlag(int mask, int flag) {
    return (mask & flag) > 0;
}
inline bool InRange(float value, float from, float to) {
    return from <= value && value <= to;
}
inline bool InRange(int value, int from, int to) {
    return from <= value && value <= to;
}
inline float FreeLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// 360 times index / count clamped to 0..1, in degrees; 0 when count is 0.
inline float CalculateAngleInLoop(int index, int count) {
    if (count == 0) return 0;
    return 360.0f * std::clamp(static_cast<float>(index) / static_cast<float>(count), 0.0f, 1.0f);
}
// (cos, sin) of an angle in degrees.
glm::vec2 CalculateOffsetInCircle(float angle);

}  // namespace mv8k::foundation::MathUtils
