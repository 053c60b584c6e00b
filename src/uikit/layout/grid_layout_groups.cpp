/*
 * Arranges children of one fixed cell size in rows and columns. The layout inputs report the
 * wanted width and height; the cells are placed later, and the axis 0 call sets only anchors and
 * sizes, while the axis 1 call sets both coordinates. That split is needed because a cell's place
 * can depend on how many cells fit in both directions. One group aligns each line by itself, the
 * other aligns the grid as one block and can shift every second row by half a cell.
 */
#include "uikit/layout/grid_layout_groups.h"

#include <climits>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::uikit {

using engine::DrivenTransformProperties;

namespace {

// Clamps to the int range, with NaN giving INT_MIN. INT_MAX rounds up to 2^31 as a float, so the
// strict comparison lets through only values that fit.
int CeilToInt(float value) {
    const float c = std::ceil(value);
    if (!(c > static_cast<float>(INT_MIN))) return INT_MIN;
    if (!(c < static_cast<float>(INT_MAX))) return INT_MAX;
    return static_cast<int>(c);
}

int FloorToInt(float value) {
    const float f = std::floor(value);
    if (!(f > static_cast<float>(INT_MIN))) return INT_MIN;
    if (!(f < static_cast<float>(INT_MAX))) return INT_MAX;
    return static_cast<int>(f);
}

}  // namespace

// --- BaseGridLayoutGroup

int BaseGridLayoutGroup::CalculateHorizontalCellCount() const {
    const float width = rectTransform().rect().width;
    // Spacing is added once because n cells have only n - 1 gaps. With width 320, no padding,
    // cells of 100 and spacing 10, 330.001 / 110 gives 3. The 0.001 keeps an exact fit from being
    // lost to rounding, and at least one cell is reported however narrow the rect is.
    return std::max(1, FloorToInt((width - static_cast<float>(_padding.horizontal()) + m_Spacing.x + 0.001f) /
                                  (m_CellSize.x + m_Spacing.x)));
}

int BaseGridLayoutGroup::CalculateVerticalCellCount() const {
    const float height = rectTransform().rect().height;
    return std::max(1, FloorToInt((height - static_cast<float>(_padding.vertical()) + m_Spacing.y + 0.001f) /
                                  (m_CellSize.y + m_Spacing.y)));
}

int BaseGridLayoutGroup::CalculateSecondaryAxisCellCount(int cellsPerMainAxis) const {
    if (cellsPerMainAxis <= 0) return 0;
    const int n = childCount();
    // Division rounded up, without the usual n + m - 1, which would overflow when the count is
    // INT_MAX. 7 children at 3 per line need 3 lines.
    return n / cellsPerMainAxis + (n % cellsPerMainAxis != 0 ? 1 : 0);
}

void BaseGridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = childCount();
    int minColumns = 0, preferredColumns = 0;
    switch (m_Constraint) {
        case Constraint::FixedColumnCount: minColumns = preferredColumns = m_ConstraintCount; break;
        case Constraint::FixedRowCount:
            // Taking off 0.001 keeps a quotient just above a whole number from adding a column: 6
            // / 3 stays 2, while 7 / 3 still becomes 3.
            minColumns = preferredColumns = CeilToInt(static_cast<float>(n) / m_ConstraintCount - 0.001f);
            break;
        case Constraint::Flexible:
            minColumns = 1;
            // Aims at a roughly square grid: 7 children prefer 3 columns, though 1 is accepted as
            // the minimum.
            preferredColumns = CeilToInt(std::sqrt(static_cast<float>(n)));
            break;
    }
    const float margins = static_cast<float>(_padding.horizontal());
    // The last column has no gap after it, so one spacing comes off: 3 columns of 100 with spacing
    // 10 take 320 plus padding.
    SetLayoutInputForAxis(margins + (m_CellSize.x + m_Spacing.x) * minColumns - m_Spacing.x,
                          margins + (m_CellSize.x + m_Spacing.x) * preferredColumns - m_Spacing.x, -1, 0);
}

void BaseGridLayoutGroup::SetVerticalInput(int rows) {
    // The row count is already settled here, so minimum and preferred height are equal.
    const float height = static_cast<float>(_padding.vertical()) + (m_CellSize.y + m_Spacing.y) * rows - m_Spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void BaseGridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = childCount();
    int rows = 0;
    switch (m_Constraint) {
        case Constraint::FixedRowCount: rows = m_ConstraintCount; break;
        case Constraint::FixedColumnCount: rows = CeilToInt(static_cast<float>(n) / m_ConstraintCount - 0.001f); break;
        case Constraint::Flexible:
            // Reads the rect's current width, so the width must be final before this pass; a later
            // change would leave the row count outdated.
            rows = CeilToInt(static_cast<float>(n) / static_cast<float>(CalculateHorizontalCellCount()));
            break;
    }
    SetVerticalInput(rows);
}

void BaseGridLayoutGroup::SetDefaultHorizontalLayout() {
    for (engine::RectTransform* child : rectChildren()) {
        // Records which properties this group drives on the child, before they are written.
        _tracker.Add(*this, *child,
                     DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                         DrivenTransformProperties::SizeDelta);
        // Both anchors sit at the parent's top left, so the size delta equals the cell size
        // whatever the parent's size.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(m_CellSize);
    }
}

void BaseGridLayoutGroup::Describe(engine::TypeBuilder<BaseGridLayoutGroup>& type) {
    type.Base<engine::LayoutGroup>()
        .Property("startCorner", &BaseGridLayoutGroup::startCorner, &BaseGridLayoutGroup::SetStartCorner)
        .Property("startAxis", &BaseGridLayoutGroup::startAxis, &BaseGridLayoutGroup::SetStartAxis)
        .Property("cellSize", &BaseGridLayoutGroup::cellSize, &BaseGridLayoutGroup::SetCellSize)
        .Property("spacing", &BaseGridLayoutGroup::spacing, &BaseGridLayoutGroup::SetSpacing)
        .Property("constraint", &BaseGridLayoutGroup::constraint, &BaseGridLayoutGroup::SetConstraint)
        .Property("constraintCount", &BaseGridLayoutGroup::constraintCount, &BaseGridLayoutGroup::SetConstraintCount);
}

// --- BetterGridLayoutGroup

int BetterGridLayoutGroup::CalculateMainAxisCellCount() const {
    if (m_Constraint != Constraint::Flexible) return m_ConstraintCount;
    // When cell plus spacing is zero or negative, any number of cells fits, so INT_MAX puts all
    // children in one line and the division is avoided.
    if (m_StartAxis == Axis::Vertical) return m_CellSize.y + m_Spacing.y <= 0 ? INT_MAX : CalculateVerticalCellCount();
    return m_CellSize.x + m_Spacing.x <= 0 ? INT_MAX : CalculateHorizontalCellCount();
}

void BetterGridLayoutGroup::CalculateLineCellCount(int m, int line, int& countX, int& countY) const {
    const int n = childCount();
    const long long lineStart = static_cast<long long>(m) * line;
    const int inLine = static_cast<int>(std::min<long long>(lineStart + m, n) - lineStart);
    const int lines = CalculateSecondaryAxisCellCount(m);
    if (m_StartAxis == Axis::Horizontal) {
        countX = inLine;
        countY = lines;
    } else {
        countY = inLine;
        countX = lines;
    }
}

// Measures the block without a trailing gap and lets GetStartOffset place it. A full line of 3
// cells of 100 with spacing 10 counts as 320 and a last line of one cell as 100, so a short line
// gets its own start.
glm::vec2 BetterGridLayoutGroup::CalculateStartOffset(int countX, int countY) const {
    return {GetStartOffset(0, countX * m_CellSize.x + (countX - 1) * m_Spacing.x),
            GetStartOffset(1, countY * m_CellSize.y + (countY - 1) * m_Spacing.y)};
}

void BetterGridLayoutGroup::SetCellsAlongAxis(int axis) {
    if (axis == 0) {
        SetDefaultHorizontalLayout();
        return;
    }
    // Must be at least 1, as the loop divides by it.
    const int m = CalculateMainAxisCellCount();
    const auto& children = rectChildren();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const int line = i / m;
        int countX = 0, countY = 0;
        CalculateLineCellCount(m, line, countX, countY);
        const glm::vec2 start = CalculateStartOffset(countX, countY);
        const int p = i - line * m;
        int xIndex = m_StartAxis == Axis::Horizontal ? p : line;
        int yIndex = m_StartAxis == Axis::Horizontal ? line : p;
        // Mirrors within the cells this line really has, so a single cell in the last line keeps
        // index 0.
        if (m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight) xIndex = countX - 1 - xIndex;
        if (m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight) yIndex = countY - 1 - yIndex;
        engine::RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * xIndex, m_CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * yIndex, m_CellSize.y);
    }
}

void BetterGridLayoutGroup::Describe(engine::TypeBuilder<BetterGridLayoutGroup>& type) {
    type.Base<BaseGridLayoutGroup>();
}

// --- GridLayoutGroupWithOffsets

int GridLayoutGroupWithOffsets::CalculateNormalCellCount(int m, int k, bool offset) {
    if (m <= 0) return 0;
    if (!offset) return CeilToInt(static_cast<float>(k) / m - 0.001f);
    // Offset rows alternate between m and m - 1 cells, so two rows hold 2m - 1. For m = 3 and k =
    // 12 there are 2 pairs with 2 cells left, giving 1 + 4 = 5 rows of 3, 2, 3, 2 and 2.
    const int pairSize = 2 * m - 1;
    const int pairs = k / pairSize;
    const int rest = k - pairs * pairSize;
    return CeilToInt(static_cast<float>(rest) / m) + 2 * pairs;
}

void GridLayoutGroupWithOffsets::CalculateLayoutInputVertical() {
    if (m_Constraint == Constraint::FixedRowCount) {
        SetVerticalInput(m_ConstraintCount);
        return;
    }
    // The flexible count comes from the current width, so the horizontal pass must be done first.
    const int m = m_Constraint == Constraint::FixedColumnCount ? m_ConstraintCount : CalculateHorizontalCellCount();
    SetVerticalInput(CalculateNormalCellCount(m, childCount(), m_offsetHorizontal));
}

void GridLayoutGroupWithOffsets::SetCellsAlongAxis(int axis) {
    if (axis == 0) {
        SetDefaultHorizontalLayout();
        return;
    }
    const int n = childCount();
    // Besides having nothing to place, zero children would give the clamps below an upper bound
    // under their lower one, which std::clamp does not allow.
    if (n == 0) return;
    int cx = 0, cy = 0;
    switch (m_Constraint) {
        case Constraint::FixedRowCount:
            cy = m_ConstraintCount;
            cx = CalculateNormalCellCount(cy, n, m_offsetHorizontal);
            break;
        case Constraint::FixedColumnCount:
            cx = m_ConstraintCount;
            cy = CalculateNormalCellCount(cx, n, m_offsetHorizontal);
            break;
        case Constraint::Flexible:
            cx = m_CellSize.x + m_Spacing.x <= 0 ? INT_MAX : CalculateHorizontalCellCount();
            cy = m_CellSize.y + m_Spacing.y <= 0 ? INT_MAX : CalculateVerticalCellCount();
            break;
    }
    // Both counts are used as divisors below.
    cx = std::max(cx, 1);
    cy = std::max(cy, 1);
    int m = 0, actualX = 0, actualY = 0;
    if (m_StartAxis == Axis::Horizontal) {
        // m is the number of cells per line along the start axis. The actual counts cover only
        // cells in use: 7 children with cx = 4 and cy = 5 give 4 by 2, so unused rows don't affect
        // the alignment.
        m = cx;
        actualX = std::clamp(cx, 1, n);
        actualY = std::clamp(cy, 1, CeilToInt(static_cast<float>(n) / static_cast<float>(cx)));
    } else {
        m = cy;
        actualY = std::clamp(cy, 1, n);
        actualX = std::clamp(cx, 1, CeilToInt(static_cast<float>(n) / static_cast<float>(cy)));
    }
    const glm::vec2 start{GetStartOffset(0, actualX * m_CellSize.x + (actualX - 1) * m_Spacing.x),
                          GetStartOffset(1, actualY * m_CellSize.y + (actualY - 1) * m_Spacing.y)};
    const glm::vec2 half = m_includeSpace ? m_Spacing / 2.0f : glm::vec2(0);
    const glm::vec2 step = m_CellSize + m_Spacing;
    const auto& children = rectChildren();
    for (int i = 0; i < n; ++i) {
        float x = 0, y = 0;
        // The start corner is not read in this mode, and the start axis only decides which count
        // becomes m.
        if (m_offsetHorizontal) {
            const int pairSize = std::max(2 * m - 1, 1);
            const int pair = i / pairSize;
            const int k = i - pair * pairSize;
            // The first m cells of a pair form the full row and the rest the shifted one. With m =
            // 3, child 4 is k = 4, the second cell of the shifted row, and child 6 is k = 1 in the
            // next pair.
            if (k < m) {
                x = start.x + step.x * k;
                y = start.y + step.y * 2 * pair;
            } else {
                // Half a cell plus half the spacing is half a step, which centres the cell between
                // two columns above: for 100 and 10, 55. Without includeSpace the shift is 50. The
                // same setting also lowers the row by half the vertical spacing.
                x = start.x + half.x + m_CellSize.x / 2 + step.x * (k - m);
                y = start.y + half.y + step.y * 2 * pair + m_CellSize.y + m_Spacing.y;
            }
        } else {
            int xIndex = m_StartAxis == Axis::Horizontal ? i % m : i / m;
            int yIndex = m_StartAxis == Axis::Horizontal ? i / m : i % m;
            // Mirrors within the whole block, so a short last line keeps to the start corner's
            // side: with 7 children in 3 columns from the upper right, child 6 lands in column 2.
            if (m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight)
                xIndex = actualX - 1 - xIndex;
            if (m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight)
                yIndex = actualY - 1 - yIndex;
            x = start.x + step.x * xIndex;
            y = start.y + step.y * yIndex;
        }
        engine::RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, x, m_CellSize.x);
        SetChildAlongAxis(child, 1, y, m_CellSize.y);
    }
}

void GridLayoutGroupWithOffsets::Describe(engine::TypeBuilder<GridLayoutGroupWithOffsets>& type) {
    type.Base<BaseGridLayoutGroup>()
        .Property("offsetHorizontal", &GridLayoutGroupWithOffsets::offsetHorizontal,
                  &GridLayoutGroupWithOffsets::SetOffsetHorizontal)
        .Property("includeSpace", &GridLayoutGroupWithOffsets::includeSpace,
                  &GridLayoutGroupWithOffsets::SetIncludeSpace);
}

}  // namespace mv8k::uikit
