/*
 * Declares a shared base for grids of equal cells and two variants that place the cells
 * differently. The base keeps the settings and the cell counting, and leaves placement to one
 * virtual method, SetCellsAlongAxis, which the horizontal layout pass calls with 0 and the
 * vertical pass with 1. The setters all go through SetProperty rather than assigning the fields
 * directly.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/ui/layout/layout_group.h"

namespace mv8k::uikit {

// A grid of equal cells, as many columns (or rows) as fit or a fixed count; the subclass places the cells.
class BaseGridLayoutGroup : public engine::LayoutGroup {
public:
    // The values work as two bits: 1 means right and 2 means lower, so LowerRight is 3. Keep that
    // pattern when changing them.
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_StartCorner, value); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_StartAxis, value); }
    glm::vec2 cellSize() const { return m_CellSize; }
    void SetCellSize(glm::vec2 value) { SetProperty(m_CellSize, value); }
    glm::vec2 spacing() const { return m_Spacing; }
    void SetSpacing(glm::vec2 value) { SetProperty(m_Spacing, value); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_Constraint, value); }
    int constraintCount() const { return m_ConstraintCount; }
    // Counts below 1 are stored as 1, so 0 and -3 both become 1 and a fixed row or column count
    // set here can't be zero.
    void SetConstraintCount(int value) { SetProperty(m_ConstraintCount, std::max(1, value)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    int CalculateHorizontalCellCount() const;
    int CalculateVerticalCellCount() const;
    int CalculateSecondaryAxisCellCount(int cellsPerMainAxis) const;

    static void Describe(engine::TypeBuilder<BaseGridLayoutGroup>& type);

protected:
    BaseGridLayoutGroup() = default;
    virtual void SetCellsAlongAxis(int axis) = 0;
    void SetDefaultHorizontalLayout();
    // Cast to a signed int so that it mixes with the other counts without unsigned wrap-around.
    int childCount() const { return static_cast<int>(rectChildren().size()); }
    void SetVerticalInput(int rows);

    // Subclasses can reach these fields, but a direct write skips both SetProperty and the lower
    // limit that SetConstraintCount applies.
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    glm::vec2 m_CellSize{100, 100};
    glm::vec2 m_Spacing{0, 0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

// A grid whose every line is aligned on its own by the child alignment, so a short last line is centred too.
class BetterGridLayoutGroup : public BaseGridLayoutGroup {
public:
    int CalculateMainAxisCellCount() const;
    // The line's extent comes back through countX and countY, so the caller must supply both
    // variables.
    void CalculateLineCellCount(int cellsPerMainAxis, int line, int& countX, int& countY) const;
    glm::vec2 CalculateStartOffset(int countX, int countY) const;

    static void Describe(engine::TypeBuilder<BetterGridLayoutGroup>& type);

protected:
    void SetCellsAlongAxis(int axis) override;
};

// A grid whose every second row holds one cell less and sits half a cell to the right (honeycombs).
class GridLayoutGroupWithOffsets : public BaseGridLayoutGroup {
public:
    bool offsetHorizontal() const { return m_offsetHorizontal; }
    void SetOffsetHorizontal(bool value) { SetProperty(m_offsetHorizontal, value); }
    bool includeSpace() const { return m_includeSpace; }
    void SetIncludeSpace(bool value) { SetProperty(m_includeSpace, value); }

    // Rows of uneven length need their own row count: when every second row is one cell short, 6
    // children at 3 to a row take 3 rows (3, 2, 1), where an even division gives 2.
    void CalculateLayoutInputVertical() override;
    static int CalculateNormalCellCount(int cellsPerMainAxis, int children, bool offset);

    static void Describe(engine::TypeBuilder<GridLayoutGroupWithOffsets>& type);

protected:
    void SetCellsAlongAxis(int axis) override;

private:
    bool m_offsetHorizontal = false;
    bool m_includeSpace = false;
};

}  // namespace mv8k::uikit
