/*
 * Sizes and anchors UI rectangles relative to their parent. SetSize builds on GetAnchoredSize,
 * because a size delta is what a rectangle adds to the span of its anchors.
 */
#include "foundation/scene/rect_transform_utils.h"

#include "engine/ui/rect_transform.h"

namespace mv8k::foundation::RectTransformUtils {

void Stretch(engine::RectTransform& transform, bool horizontal, bool vertical) {
    // All values are read before the first setter runs, so an axis that isn't chosen is written
    // back with what it had.
    glm::vec2 anchoredPosition = transform.anchoredPosition();
    glm::vec2 offsetMin = transform.offsetMin();
    glm::vec2 offsetMax = transform.offsetMax();
    glm::vec2 anchorMin = transform.anchorMin();
    glm::vec2 anchorMax = transform.anchorMax();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        offsetMin[axis] = 0;
        offsetMax[axis] = 0;
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        anchoredPosition[axis] = 0;
    }
    transform.SetOffsetMin(offsetMin);
    transform.SetOffsetMax(offsetMax);
    transform.SetAnchorMin(anchorMin);
    transform.SetAnchorMax(anchorMax);
    transform.SetAnchoredPosition(anchoredPosition);
}

glm::vec2 GetAnchoredSize(const engine::RectTransform& transform) {
    // The cast also gives null when there is no parent at all; SetSize then uses the full size as
    // the delta.
    const auto* parent = dynamic_cast<const engine::RectTransform*>(transform.parent());
    if (!parent) return glm::vec2(0);
    return (transform.anchorMax() - transform.anchorMin()) * parent->rect().size();
}

void SetSize(engine::RectTransform& transform, glm::vec2 size) {
    // With anchors 0.25 to 0.75 in a parent 400 wide the span is 200, so a size of 300 needs a
    // delta of 100.
    transform.SetSizeDelta(size - GetAnchoredSize(transform));
}

}  // namespace mv8k::foundation::RectTransformUtils
