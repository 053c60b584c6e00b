/*
 * Turns an angle in degrees into a unit vector: 0 gives (1, 0), 90 about (0, 1).
 */
#include "foundation/utils/math_utils.h"

#include <cmath>
#include <numbers>

namespace mv8k::foundation::MathUtils {

glm::vec2 CalculateOffsetInCircle(float angle) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace mv8k::foundation::MathUtils
