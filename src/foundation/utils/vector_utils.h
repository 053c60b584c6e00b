#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace mv8k::foundation {

namespace ConvertUtils {
inline glm::vec3 ToVector3(glm::vec2 v) {
    return {v.x, v.y, 0};
}
}  // namespace ConvertUtils

namespace Vector2Utils {
// Within a millionth of the larger magnitude, with a tiny absolute floor.
inline bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::abs(b - a) < tolerance;
}
inline bool Approximately(glm::vec2 a, glm::vec2 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}
}  // namespace Vector2Utils

namespace Vector3Utils {
inline glm::vec3 FreeLerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * t;
}
}  // namespace Vector3Utils

}  // namespace mv8k::foundation
