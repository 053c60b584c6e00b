/*
 * Arranges children in a grid of equal cells. The horizontal input step collects the children and
 * reports a width, and the vertical one reports a height from the row count. Of the two layout
 * steps the first only fixes anchors and sizes, while the second works out the counts, aligns the
 * block and places the cells.
 */
#include "engine/ui/layout/layout_grid_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/type_builder.h"

namespace mv8k::engine {

namespace {
// Rounds up without adding to count first, which could overflow when per is the largest int: 7 by
// 3 gives 2 + 1 = 3. A per of zero or less returns count.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : count / per + (count % per > 0 ? 1 : 0);
}

// The negated test also turns NaN into 1. The upper check comes before the cast because converting
// a float outside the int range is undefined.
int ToCount(float value) {
    if (!(value >= 1)) return 1;
    return value >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(value);
}
}  // namespace

// How many cells fit along an axis in the own rectangle; all of them when a cell takes no room.
int GridLayoutGroup::CellCountAlong(int axis) const {
    const float step = _cellSize[axis] + _spacing[axis];
    if (step <= 0) return std::numeric_limits<int>::max();
    const float inner = rectTransform().rect().size()[axis] -
                        static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    // The last cell has no spacing after it, so one spacing is added before dividing: 320 of room
    // with cells of 100 and spacing 10 gives 330 / 110 = 3, not 2. The small extra keeps rounding
    // errors from losing a cell that fits exactly.
    return ToCount(std::floor((inner + _spacing[axis] + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first: the base call fills rectChildren, which the count below and the later steps
    // read.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    } else {
        // Flexible can shrink to one column but prefers a nearly square grid: 10 children ask for
        // 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    const float padding = static_cast<float>(_padding.horizontal());
    const float step = _cellSize.x + _spacing.x;
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - _spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

// In Flexible mode the row count depends on the rectangle's current width, so the width must be
// set before this runs.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int rows = 0;
    if (_constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(n, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount)
        rows = _constraintCount;
    else
        rows = CeilDiv(n, std::max(1, CellCountAlong(0)));
    const float height =
        static_cast<float>(_padding.vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; every position is placed on the vertical call, when the width is known.
        for (RectTransform* child : children) {
            _tracker.Add(*this, *child,
                         DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                             DrivenTransformProperties::SizeDelta);
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    int countX = 1, countY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        countX = _constraintCount;
        if (n > countX) countY = CeilDiv(n, countX);
    } else if (_constraint == Constraint::FixedRowCount) {
        countY = _constraintCount;
        if (n > countY) countX = CeilDiv(n, countY);
    } else {
        countX = CellCountAlong(0);
        countY = CellCountAlong(1);
    }
    // The corner's number holds both directions: its lowest bit means right, its half means lower.
    // LowerLeft is 2, giving 0 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2, cornerY = static_cast<int>(_startCorner) / 2;
    int perMain = 0, actualX = 0, actualY = 0;
    if (_startAxis == Axis::Horizontal) {
        perMain = countX;
        // The block is only as wide as the cells in use, so that alignment ignores empty columns:
        // 2 children in 3 fixed columns are centred as 2 cells. perMain keeps the full 3 for
        // wrapping.
        actualX = std::clamp(countX, 1, std::max(1, n));
        actualY = std::clamp(countY, 1, std::max(1, CeilDiv(n, perMain)));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, std::max(1, n));
        actualX = std::clamp(countX, 1, std::max(1, CeilDiv(n, perMain)));
    }
    const glm::vec2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                             static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x = _startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = _startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Mirrors within the used block. With 7 children in 3 fixed columns, child 5 lands at x 2,
        // y 1; from UpperRight its x becomes 3 - 1 - 2 = 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    using G = GridLayoutGroup;
    type.Base<LayoutGroup>()
        .Property("startCorner", &G::startCorner, &G::SetStartCorner)
        .Property("startAxis", &G::startAxis, &G::SetStartAxis)
        .Property("cellSize", &G::cellSize, &G::SetCellSize)
        .Property("spacing", &G::spacing, &G::SetSpacing)
        .Property("constraint", &G::constraint, &G::SetConstraint)
        .Property("constraintCount", &G::constraintCount, &G::SetConstraintCount);
}

}  // namespace mv8k::engine
