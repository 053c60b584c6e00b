/*
 * Lets a row and a column share one algorithm, which is told the axis and whether the line runs
 * vertically. The two concrete groups bind these arguments to the layout callbacks, which have to
 * run in the order horizontal input, horizontal placement, vertical input, vertical placement.
 * Settings go through SetProperty, so a changed value queues a rebuild and an equal one does
 * nothing.
 */
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace mv8k::engine {

// Children in a row or a column: spaced, sized from their own layout sizes when the group controls their size,
// sharing the space left over by their flexible sizes, and across the line aligned by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float value) { SetProperty(_spacing, value); }
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }
    bool childScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(_childScaleWidth, value); }
    bool childScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(_childScaleHeight, value); }
    bool reverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(_reverseArrangement, value); }

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // Computes the group's sizes on an axis from the collected children; it doesn't collect them
    // itself.
    void CalcAlongAxis(int axis, bool isVertical);
    // Reads the totals of CalcAlongAxis and the current rectangle, so a parent that sizes this
    // group has to have done so before.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    // Between neighbours, not at the ends. It isn't limited to positive values: a negative one
    // makes the children overlap.
    float _spacing = 0;
    // Gives children a flexible size of at least 1, so that they share the free space.
    bool _childForceExpandWidth = true, _childForceExpandHeight = true;
    // When false, the child's sizeDelta is taken as its size and only its position is set.
    bool _childControlWidth = true, _childControlHeight = true;
    bool _childScaleWidth = false, _childScaleHeight = false;
    // Changes the order of placement only; the totals don't depend on the order.
    bool _reverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    // Relies on the child list collected by the horizontal input.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);
};

}  // namespace mv8k::engine
