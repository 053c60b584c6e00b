#pragma once

#include "engine/ui/layout/layout_group.h"

namespace mv8k::engine {

// Children in cells of one size, filled from a start corner along a start axis, as many columns (or rows)
// as fit or a fixed count of them; the block of cells aligned by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : uint8_t { Horizontal, Vertical };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner value) { SetProperty(_startCorner, value); }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis value) { SetProperty(_startAxis, value); }
    glm::vec2 cellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 value) { SetProperty(_cellSize, value); }
    glm::vec2 spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 value) { SetProperty(_spacing, value); }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint value) { SetProperty(_constraint, value); }
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int value) { SetProperty(_constraintCount, std::max(1, value)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

private:
    void SetCellsAlongAxis(int axis);
    int CellCountAlong(int axis) const;

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    glm::vec2 _cellSize{100, 100};
    glm::vec2 _spacing{0, 0};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace mv8k::engine
