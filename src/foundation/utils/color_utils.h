#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace mv8k::foundation::ColorUtils {

// Upper-case hex RRGGBB, or RRGGBBAA with alpha; each channel times 255, truncated, low 8 bits.
std::string ColorToString(engine::Color c, bool alpha);

inline engine::Color SetAlpha(engine::Color color, float a) {
    color.a = a;
    return color;
}

}  // namespace mv8k::foundation::ColorUtils
