#pragma once

#include <algorithm>

#include "engine/core/geometry.h"

namespace mv8k::foundation::RectUtils {

// Grown by `space` on the left and on the right.
inline engine::Rect AddXSpace(engine::Rect rect, float space) {
    return {rect.x - space, rect.y, rect.width + 2 * space, rect.height};
}
// Grown by `space` below and above.
inline engine::Rect AddYSpace(engine::Rect rect, float space) {
    return {rect.x, rect.y - space, rect.width, rect.height + 2 * space};
}
// The smallest rectangle that holds both.
inline engine::Rect Encapsulate(engine::Rect rect, const engine::Rect& other) {
    const float xMax = std::max(rect.xMax(), other.xMax());
    const float yMax = std::max(rect.yMax(), other.yMax());
    rect.SetXMin(std::min(rect.xMin(), other.xMin()));
    rect.SetXMax(xMax);
    rect.SetYMin(std::min(rect.yMin(), other.yMin()));
    rect.SetYMax(yMax);
    return rect;
}

}  // namespace mv8k::foundation::RectUtils
