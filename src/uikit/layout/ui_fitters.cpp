/*
 * Implements the fitting rules that UIFitterBase runs under its re-entry guard. Each rule reads
 * the parent, the siblings, the children or a chosen target, then writes the size, scale, anchors
 * or position of its own rectangle. Sizes are worked out afresh from the current rectangles on
 * each run, so no result is cached between runs. A mode of None turns a rule off where it has one,
 * and on an axis that is not selected the size stays as it was.
 */
#include "uikit/layout/ui_fitters.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/rect_transform_utils.h"

namespace mv8k::uikit {

using engine::RectTransform;
using engine::TypeBuilder;
using foundation::RectTransformUtils::SetSize;

// --- UIFillInFreeSpaceFitter

glm::vec2 UIFillInFreeSpaceFitter::GetCurrentSize(const engine::Transform& child) {
    const auto* rect = dynamic_cast<const RectTransform*>(&child);
    // Inactive children and plain transforms take up no room, so they add nothing to the barred
    // size.
    if (!rect || !child.sceneObject().activeSelf()) return {0, 0};
    return rect->rect().size();
}

// Adds up the sizes on both axes, though the caller uses just the one its mode selects. `me` is
// left out, or the fitter would subtract its own size from the space it is to fill.
glm::vec2 UIFillInFreeSpaceFitter::GetBarredSize(const engine::Transform& parent, const engine::Transform& me) {
    glm::vec2 barred{0};
    for (const engine::Transform* child : parent.children())
        if (child != &me) barred += GetCurrentSize(*child);
    return barred;
}

void UIFillInFreeSpaceFitter::UpdateRectTransform(RectTransform& rt) {
    auto* parent = dynamic_cast<RectTransform*>(rt.parent());
    if (!parent || mode == Mode::None) return;
    const glm::vec2 p = parent->rect().size();
    glm::vec2 size = rt.rect().size();
    glm::vec2 position = rt.anchoredPosition();
    const glm::vec2 barred = GetBarredSize(*parent, rt);
    const int axis = mode == Mode::Vertical ? 1 : 0;
    // With a parent 500 wide, active siblings of 120 and 80 and a deltaSize of -10, the width
    // becomes 500 - 200 - 10 = 290.
    size[axis] = p[axis] - barred[axis] + deltaSize[axis];
    if (resetPosition) position[axis] = 0;
    rt.SetAnchoredPosition(position);
    SetSize(rt, size);
}

void UIFillInFreeSpaceFitter::Describe(TypeBuilder<UIFillInFreeSpaceFitter>& type) {
    type.Base<UIFitterBase>()
        .Field("mode", &UIFillInFreeSpaceFitter::mode)
        .Field("deltaSize", &UIFillInFreeSpaceFitter::deltaSize)
        .Field("resetPosition", &UIFillInFreeSpaceFitter::resetPosition);
}

// --- UIMinMaxSizeFitter

float UIMinMaxSizeFitter::Clamp(float current, float min, float max) const {
    // The minimum goes first, so the maximum wins when the two conflict: a minimum of 50 and a
    // maximum of 30 give 30. With both limits on and both left at 0, the result is 0.
    if (useMin) current = std::max(current, min);
    if (useMax) current = std::min(current, max);
    return current;
}

void UIMinMaxSizeFitter::UpdateRectTransform(RectTransform& rt) {
    // Without a rect transform as parent the parent size is (0, 0), so the limits then apply to
    // deltaSize alone.
    const glm::vec2 wanted = GetParentSize() + deltaSize;
    glm::vec2 size = rt.rect().size();
    glm::vec2 position = rt.anchoredPosition();
    glm::vec2 anchorMin = rt.anchorMin(), anchorMax = rt.anchorMax();
    // The cast carries the number over unchanged, so DirectionMode must keep the same values as
    // UILayoutDirection::Mode.
    const auto direction = static_cast<UILayoutDirection::Mode>(directionMode);
    for (int axis = 0; axis < 2; ++axis) {
        const bool on =
            axis == 0 ? UILayoutDirection::IsHorizontal(direction) : UILayoutDirection::IsVertical(direction);
        // A skipped axis keeps the size, anchors and position read above, which are written back
        // unchanged.
        if (!on) continue;
        size[axis] = Clamp(wanted[axis], minSize[axis], maxSize[axis]);
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        position[axis] = anchoredPosition[axis];
    }
    SetSize(rt, size);
    rt.SetAnchoredPosition(position);
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
}

void UIMinMaxSizeFitter::Describe(TypeBuilder<UIMinMaxSizeFitter>& type) {
    type.Base<UIFitterBase>()
        .Field("directionMode", &UIMinMaxSizeFitter::directionMode)
        .Field("deltaSize", &UIMinMaxSizeFitter::deltaSize)
        .Field("anchoredPosition", &UIMinMaxSizeFitter::anchoredPosition)
        .Field("useMin", &UIMinMaxSizeFitter::useMin)
        .Field("minSize", &UIMinMaxSizeFitter::minSize)
        .Field("useMax", &UIMinMaxSizeFitter::useMax)
        .Field("maxSize", &UIMinMaxSizeFitter::maxSize);
}

// --- UIRotatedFitter

void UIRotatedFitter::UpdateRectTransform(RectTransform& rt) {
    const glm::vec2 p = GetParentSize();
    // The size delta is added to the span between the anchors, so that span is taken off first. In
    // an 800 by 400 parent, anchors from 0 to 1 need (400, 800) - (800, 400) = (-400, 400), while
    // anchors at one point need (400, 800); both give a 400 by 800 rectangle.
    rt.SetSizeDelta(glm::vec2(p.y, p.x) - (rt.anchorMax() - rt.anchorMin()) * p);
    if (resetPosition) rt.SetAnchoredPosition({0, 0});
}

void UIRotatedFitter::Describe(TypeBuilder<UIRotatedFitter>& type) {
    type.Base<UIFitterBase>().Field("resetPosition", &UIRotatedFitter::resetPosition);
}

// --- UISaveSizeAndScaleFitter

// A zero design size on an axis leaves the scale as it is instead of making it infinite.
void UISaveSizeAndScaleFitter::UpdateRectTransform(RectTransform& rt) {
    const glm::vec2 p = GetParentSize();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    // Both design sizes must be non-zero: a zero on either one leaves the scale of both axes
    // alone.
    if (targetSize.x != 0 && targetSize.y != 0) {
        float fx = (deltaSize.x + p.x) / targetSize.x;
        float fy = (deltaSize.y + p.y) / targetSize.y;
        // The smaller factor keeps the proportions and fits both axes. A 500 by 400 design in a
        // 1000 by 600 parent gives 2 and 1.5, so both become 1.5.
        if (!separateScale) fx = fy = std::min(fx, fy);
        rt.SetLocalScale({fx, fy, rt.localScale().z});
    }
    // Relies on the anchors set above spanning the whole parent: subtracting the parent's size
    // leaves exactly targetSize, as 500 - 1000 = -500 does for a 500 wide design in a 1000 wide
    // parent.
    rt.SetSizeDelta(targetSize - p);
    if (resetPosition) rt.SetAnchoredPosition(anchoredPosition);
}

void UISaveSizeAndScaleFitter::Describe(TypeBuilder<UISaveSizeAndScaleFitter>& type) {
    type.Base<UIFitterBase>()
        .Field("targetSize", &UISaveSizeAndScaleFitter::targetSize)
        .Field("deltaSize", &UISaveSizeAndScaleFitter::deltaSize)
        .Field("separateScale", &UISaveSizeAndScaleFitter::separateScale)
        .Field("resetPosition", &UISaveSizeAndScaleFitter::resetPosition)
        .Field("anchoredPosition", &UISaveSizeAndScaleFitter::anchoredPosition);
}

// --- UIScaleFitter

float UIScaleFitter::CalculateScaledSize(float size, float deltaSize, float scale) {
    // Guards the division below; a zero or negative scale gives size 0.
    if (scale <= 0) return 0;
    // Undoes the scale so that the scaled result fills the space: 300 units at scale 0.5 need a
    // size of 600.
    return (size + deltaSize) * (1 / scale);
}

void UIScaleFitter::UpdateRectTransform(RectTransform& rt) {
    if (mode == Mode::None) return;
    glm::vec2 available = GetParentSize();
    // Narrows the space to the part between the anchors: anchors at 0.25 and 0.75 leave 200 of
    // 400. Anchors at one point leave 0, and deltaSize alone then counts.
    if (includeAnchors) available *= rt.anchorMax() - rt.anchorMin();
    if (mode == Mode::StretchScale) {
        // The small floor keeps an empty rectangle from causing a division by zero.
        const glm::vec2 size = glm::max(rt.rect().size(), glm::vec2(0.001f));
        // One factor for both axes, taken from the tighter one, so the content keeps its
        // proportions.
        const float s = std::min((deltaSize.x + available.x) / size.x, (deltaSize.y + available.y) / size.y);
        rt.SetLocalScale({s, s, 1});
    } else {
        const glm::vec3 scale = rt.localScale();
        SetSize(rt, {CalculateScaledSize(available.x, deltaSize.x, scale.x),
                     CalculateScaledSize(available.y, deltaSize.y, scale.y)});
    }
    if (resetPosition) rt.SetAnchoredPosition(anchoredPosition);
}

void UIScaleFitter::Describe(TypeBuilder<UIScaleFitter>& type) {
    type.Base<UIFitterBase>()
        .Field("mode", &UIScaleFitter::mode)
        .Field("deltaSize", &UIScaleFitter::deltaSize)
        .Field("resetPosition", &UIScaleFitter::resetPosition)
        .Field("anchoredPosition", &UIScaleFitter::anchoredPosition)
        .Field("includeAnchors", &UIScaleFitter::includeAnchors);
}

// --- UISizeByChildrenFitter

void UISizeByChildrenFitter::UpdateRectTransform(RectTransform& rt) {
    const auto children = rt.children();
    // Only active children that are rect transforms count; one is enough, and their own sizes play
    // no part.
    const bool any = std::any_of(children.begin(), children.end(), [](const engine::Transform* child) {
        return child->sceneObject().activeSelf() && dynamic_cast<const RectTransform*>(child);
    });
    const glm::vec2 current = rt.rect().size();
    glm::vec2 size = current;
    if (UILayoutDirection::IsHorizontal(directionMode)) size.x = any ? targetSize.x : 0;
    if (UILayoutDirection::IsVertical(directionMode)) size.y = any ? targetSize.y : 0;
    // Writes only on a real change, so a settled rectangle does not set off another size
    // notification.
    if (size != current) SetSize(rt, size);
}

void UISizeByChildrenFitter::Describe(TypeBuilder<UISizeByChildrenFitter>& type) {
    type.Base<UIFitterBase>()
        .Field("directionMode", &UISizeByChildrenFitter::directionMode)
        .Field("targetSize", &UISizeByChildrenFitter::targetSize);
}

// --- UIStretchFitter

void UIStretchFitter::UpdateRectTransform(RectTransform& rt) {
    if (!target || stretchMode == StretchMode::None) return;
    const glm::vec2 t = target->rect().size();
    const auto bits = static_cast<int32_t>(stretchMode);
    // The modes are bit flags tested one by one, so Both (3) passes this test and the next, and a
    // single direction leaves the other axis untouched.
    if (bits & static_cast<int32_t>(StretchMode::Horizontal))
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, t.x + deltaSize.x);
    if (bits & static_cast<int32_t>(StretchMode::Vertical))
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, t.y + deltaSize.y);
}

void UIStretchFitter::Describe(TypeBuilder<UIStretchFitter>& type) {
    type.Base<UIFitterBase>()
        .Field("stretchMode", &UIStretchFitter::stretchMode)
        .Field("target", &UIStretchFitter::target)
        .Field("deltaSize", &UIStretchFitter::deltaSize);
}

}  // namespace mv8k::uikit
