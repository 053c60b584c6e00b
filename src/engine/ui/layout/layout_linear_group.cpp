/*
 * Turns the sizes of a row or column of children into the group's own totals and then places the
 * children, one axis per call. CalcAlongAxis stores the totals, and SetChildrenAlongAxis reads
 * them back to share out the actual rectangle, so the input of an axis has to be computed before
 * its children are set. Both take the child sizes from GetChildSizes, which keeps the two steps in
 * agreement. Along the line the sizes add up; across it the largest child counts.
 */
#include "engine/ui/layout/layout_linear_group.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/ui/layout/layout_utility.h"

namespace mv8k::engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        // An uncontrolled child keeps its own size: with minimum and preferred equal, the
        // interpolation between them can't change it.
        min = preferred = child.sizeDelta()[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell grows though they don't. A flexible size of
    // 0 becomes 1, while 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis is not the one the children are lined up on: a column (isVertical) on
    // axis 0 gives true != false, a row on axis 0 gives false != false.
    const bool across = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            // The totals count the space a child takes up in the group, so its scale goes in here,
            // as it does when the position advances in SetChildrenAlongAxis.
            const float scale = child->localScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, the last included, so one is taken off. With
    // padding 10, spacing 5 and three children of 20: 10 + 3 * 25 - 5 = 80. Without children
    // nothing was added and the total stays the padding.
    if (!across && !rectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const bool across = isVertical != (axis == 1);
    // A copy, since reversing must not disturb the sibling order kept by the base.
    std::vector<RectTransform*> children = rectChildren();
    if (_reverseArrangement) std::ranges::reverse(children);
    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // The child fills the inner space if it is flexible and otherwise stops at its
            // preferred size, but never goes below its minimum. With size 100, padding 10, minimum
            // 20 and preferred 50, it gets 50, or 90 when flexible.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    float flexibleMultiplier = 0;
    // Space beyond the preferred total goes to the flexible children by their share: a surplus of
    // 60 over a flexible total of 3 gives 20 per unit. If none is flexible, the whole line is
    // moved by the alignment instead. GetStartOffset adds the margin itself, hence the padding is
    // subtracted.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children get from minimum to preferred when space is short. Totals of 100 and
    // 200 in a size of 150 give 0.5, so a child with 20 and 60 gets 40. Equal totals are left out
    // to avoid dividing by zero.
    float lerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        lerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f,
                          1.0f);
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        const float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
        } else {
            // The child keeps its size and is aligned within its cell: 60 in a cell of 100,
            // centred, starts 20 further on.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Has to come first: the base collects the children that CalcAlongAxis goes through.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    using G = HorizontalOrVerticalLayoutGroup;
    // The properties are given with their setters, not their fields, so a value set through them
    // also queues the rebuild.
    type.Base<LayoutGroup>()
        .Property("spacing", &G::spacing, &G::SetSpacing)
        .Property("childForceExpandWidth", &G::childForceExpandWidth, &G::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &G::childForceExpandHeight, &G::SetChildForceExpandHeight)
        .Property("childControlWidth", &G::childControlWidth, &G::SetChildControlWidth)
        .Property("childControlHeight", &G::childControlHeight, &G::SetChildControlHeight)
        .Property("childScaleWidth", &G::childScaleWidth, &G::SetChildScaleWidth)
        .Property("childScaleHeight", &G::childScaleHeight, &G::SetChildScaleHeight)
        .Property("reverseArrangement", &G::reverseArrangement, &G::SetReverseArrangement);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace mv8k::engine
