/*
 * Checks where the grid, wheel and fan layouts put their children. A test creates a container with
 * a group component, adds small children and runs the layout, either by an immediate rebuild or,
 * for the fan, by engine frames. Positions of grid cells are then read as left and top edges, so
 * that expected values can be worked out from cell size, spacing and container size. Changing a
 * setting and running the layout again covers the second configurations.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/ui_fixture.h"
#include "uikit/layout/grid_layout_groups.h"
#include "uikit/layout/wheel_layout.h"

namespace mv8k::uikit {
namespace {

using engine::RectTransform;

class LayoutGroupsTest : public engine::UiTest {
protected:
    // The 10 x 10 size is a starting value that lets a test notice a group which fails to resize
    // its children. The returned pointers are non-owning and follow creation order, which is also
    // the layout order.
    std::vector<RectTransform*> Children(RectTransform& parent, int count) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) children.push_back(&Node("c" + std::to_string(i), &parent, {10, 10}));
        return children;
    }
    // Left and top edges of a child placed by a group (anchored at the parent's top left).
    static glm::vec2 LeftTop(const RectTransform& child) {
        return {child.anchoredPosition().x - child.pivot().x * child.rect().width,
                -(child.anchoredPosition().y + (1 - child.pivot().y) * child.rect().height)};
    }
};

TEST_F(LayoutGroupsTest, BetterGridCentresItsShortLastLine) {
    RectTransform& grid = Node("grid", nullptr, {400, 400});
    auto& group = grid.sceneObject().AddComponent<BetterGridLayoutGroup>();
    group.SetConstraint(BaseGridLayoutGroup::Constraint::FixedColumnCount);
    group.SetConstraintCount(3);
    group.SetChildAlignment(engine::TextAnchor::UpperCenter);
    const auto children = Children(grid, 7);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Three cells of 100 in a width of 400 leave 100 over, so full lines start at 50. The single
    // cell in the last line is centred by itself: (400 - 100) / 2 = 150.
    EXPECT_EQ(LeftTop(*children[0]), glm::vec2(50, 0));
    EXPECT_EQ(LeftTop(*children[2]), glm::vec2(250, 0));
    EXPECT_EQ(LeftTop(*children[5]), glm::vec2(250, 100));
    EXPECT_EQ(LeftTop(*children[6]), glm::vec2(150, 200));  // alone in its line, centred

    group.SetConstraint(BaseGridLayoutGroup::Constraint::FixedRowCount);
    group.SetConstraintCount(2);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_EQ(LeftTop(*children[1]).y, LeftTop(*children[0]).y);  // two cells a line
    EXPECT_EQ(LeftTop(*children[2]).y, LeftTop(*children[0]).y + 100);

    group.SetConstraintCount(0);
    // A count of 0 is raised to 1 by the setter, so a line has room for at least one cell.
    EXPECT_EQ(group.constraintCount(), 1);
}

TEST_F(LayoutGroupsTest, AFlexibleGridWithoutCellSizeKeepsOneLine) {
    RectTransform& grid = Node("grid", nullptr, {100, 100});
    auto& group = grid.sceneObject().AddComponent<BetterGridLayoutGroup>();
    // With zero width and no spacing, the number of cells that fit in a line has no finite value;
    // the group must still give finite positions, in one line.
    group.SetCellSize({0, 20});
    const auto children = Children(grid, 5);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    for (const RectTransform* child : children) {
        EXPECT_EQ(LeftTop(*child).y, 0);
        EXPECT_TRUE(std::isfinite(child->anchoredPosition().x));
    }
}

TEST_F(LayoutGroupsTest, OffsetRowsShiftByHalfACell) {
    // A shifted line holds one cell fewer than a full one. With three in a full line, 3 + 2 + 3 =
    // 8 is too few for nine cells, so a fourth line is needed; without shifting, three are enough.
    EXPECT_EQ(GridLayoutGroupWithOffsets::CalculateNormalCellCount(3, 9, true), 4);
    EXPECT_EQ(GridLayoutGroupWithOffsets::CalculateNormalCellCount(3, 9, false), 3);
    // With one cell in a full line a shifted line holds none, so three cells take three pairs of
    // lines. A capacity of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(GridLayoutGroupWithOffsets::CalculateNormalCellCount(1, 3, true), 6);
    EXPECT_EQ(GridLayoutGroupWithOffsets::CalculateNormalCellCount(0, 3, true), 0);

    RectTransform& grid = Node("grid", nullptr, {400, 400});
    auto& group = grid.sceneObject().AddComponent<GridLayoutGroupWithOffsets>();
    group.SetConstraint(BaseGridLayoutGroup::Constraint::FixedColumnCount);
    group.SetConstraintCount(3);
    group.SetCellSize({60, 40});
    group.SetSpacing({10, 6});
    group.SetOffsetHorizontal(true);
    group.SetIncludeSpace(true);
    const auto children = Children(grid, 6);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Child 3 opens the shifted row and child 5 the next full one, because the shifted row holds
    // just two cells.
    const glm::vec2 shift = LeftTop(*children[3]) - LeftTop(*children[0]);
    EXPECT_FLOAT_EQ(shift.x, (60 + 10) / 2.0f);
    // The shifted row sits at 49, half a spacing lower than the regular step of 46, while the next
    // full row is back on the regular grid at 92.
    EXPECT_FLOAT_EQ(shift.y, 40 + 1.5f * 6);
    EXPECT_FLOAT_EQ(LeftTop(*children[5]).y, LeftTop(*children[0]).y + 2 * (40 + 6));  // the next full row
}

TEST_F(LayoutGroupsTest, WheelAndFanPlaceTheirChildren) {
    RectTransform& wheel = Node("wheel", nullptr, {200, 200});
    wheel.sceneObject().AddComponent<WheelLayout>();
    const auto spokes = Children(wheel, 4);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(wheel);
    const glm::vec2 positions[] = {{0, 100}, {100, 0}, {0, -100}, {-100, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(spokes[i]->anchoredPosition().x, positions[i].x, 1e-3);
        EXPECT_NEAR(spokes[i]->anchoredPosition().y, positions[i].y, 1e-3);
        // Spokes run clockwise from the top and turn by -90 degrees a step. The remainder compares
        // angles modulo a full turn, so 270 passes for -90.
        EXPECT_NEAR(std::remainder(spokes[i]->localEulerAngles().z + 90.0f * i, 360.0f), 0, 1e-3);
        // The width is the child's share of the circle: 2 * pi * 100 / 4 = 50 * pi.
        EXPECT_NEAR(spokes[i]->rect().width, 50 * std::numbers::pi_v<float>, 1e-3);
    }

    RectTransform& fan = Node("fan", nullptr);
    auto& circle = fan.sceneObject().AddComponent<CircleLayoutViaRotation>();
    circle.baseOffset = 10;
    circle.multiplier = 2;
    const auto blades = Children(fan, 3);
    Frame();
    // Blade 1 stands one step of 60 past the base offset of 10. A multiplier of 0 later removes
    // the steps, leaving the blades together at 10.
    EXPECT_NEAR(blades[1]->localEulerAngles().z, 10 + 60, 1e-3);
    const glm::quat rest = blades[2]->localRotation();
    Frame();
    EXPECT_EQ(blades[2]->localRotation(), rest);  // an idle fan writes nothing
    circle.multiplier = 0;
    Frame();
    for (const RectTransform* blade : blades) EXPECT_NEAR(blade->localEulerAngles().z, 10, 1e-3);
}

}  // namespace
}  // namespace mv8k::uikit
