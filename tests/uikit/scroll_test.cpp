/*
 * Checks the scroll helpers on a live ScrollRect: the spring's step, the normalized position that
 * brings a row to a point of the view, the animated or immediate move there, focus on the nearest
 * row, and drags handed on to a parent. The fixture builds one list whose content is pinned to its
 * top, so the content's anchored y is the distance scrolled down, from 0 to 1000 - 300 = 700.
 * Normalized positions run the other way, with 1 at the top. Tests move the list, let frames pass,
 * and read back the content's position.
 */
#include <cmath>

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/mask.h"
#include "kit_fixture.h"
#include "uikit/scroll/scroll_focus.h"
#include "uikit/scroll/scroll_spring.h"
#include "uikit/scroll/scroll_utils.h"
#include "uikit/scroll/threshold_scroll.h"

namespace mv8k::uikit {
namespace {

using engine::Image;
using engine::RectTransform;
using engine::ScrollRect;

TEST(SpringLerpTest, StepsByMillisecondsAndCapsAtOneSecond) {
    // The step is applied once per whole millisecond: 8 closes 0.008 of the gap, so 16 ms leave
    // 0.992^16, about 0.88, and the result is about 0.12. Below, 0.4 ms rounds to no step at all,
    // and a strength of 1000 closes the full gap in one.
    EXPECT_NEAR(ScrollUtils::SpringLerp(8, 0.016f), 1 - std::pow(0.992f, 16.0f), 1e-5);
    EXPECT_EQ(ScrollUtils::SpringLerp(8, 0.0004f), 0);
    EXPECT_EQ(ScrollUtils::SpringLerp(8, 5), ScrollUtils::SpringLerp(8, 1));
    EXPECT_EQ(ScrollUtils::SpringLerp(1000, 0.001f), 1);
}

// A vertical list: a 400x300 view over a 400x1000 content pinned to its top, ten rows of 100.
class ScrollHelpersTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Image& view = Box("view", nullptr, {400, 300}, {0, 0}, {0.1f, 0.1f, 0.1f, 1});
        view.sceneObject().AddComponent<engine::RectMask2D>();
        scroll = &view.sceneObject().AddComponent<ScrollRect>();
        RectTransform& list = Node("content", &Rt(view), {0, 1000});
        // The anchors stretch the content along the view's top edge, so a width delta of 0 means
        // the full 400. With the pivot on the top edge as well, an anchored y of 0 is the
        // unscrolled list.
        list.SetAnchorMin({0, 1});
        list.SetAnchorMax({1, 1});
        list.SetPivot({0.5f, 1});
        list.SetAnchoredPosition({0, 0});
        scroll->content = &list;
        scroll->horizontal = false;
        // Without inertia the content stays where a drag leaves it, so positions can be compared
        // right afterwards.
        scroll->inertia = false;
        content = &list;
        for (int i = 0; i < 10; ++i)
            rows[i] = &Node("row" + std::to_string(i), &list, {400, 100}, {0, -50 - 100.0f * i});
        for (RectTransform* row : rows) {
            row->SetAnchorMin({0.5f, 1});
            row->SetAnchorMax({0.5f, 1});
        }
        // Lays the tree out once, so tests start from settled rects.
        Frame();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // Filled by SetUp and pointing into the scene, from top to bottom.
    RectTransform* rows[10] = {};
};

TEST_F(ScrollHelpersTest, NormalizedPositionsOfRowsAndTheSpringSnap) {
    // The row's upper left point is matched with the view's. Row 0 is already there, which is the
    // top of the list, 1.
    EXPECT_NEAR(ScrollUtils::CalculateNormalizedPosition(*scroll, *rows[0], {0, 1}, {0, 1}).y, 1, 1e-5);
    // Row 5 centred: its centre is 550 from the top, the view's 150: 400 of the 700 that move.
    const glm::vec2 target = ScrollUtils::CalculateNormalizedPosition(*scroll, *rows[5], {0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_NEAR(target.y, 1 - 400.0f / 700, 1e-5);

    ScrollSpring::StandardScrollTo(*scroll, target, true);
    // An immediate move still leaves a ScrollSpring on the object, but a disabled one, so it does
    // not pull at the list later.
    EXPECT_FALSE(scroll->sceneObject().GetComponent<ScrollSpring>()->enabled());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), target.y, 1e-5);

    ScrollSpring::StandardScrollTo(*scroll, {0, 1}, false);
    auto* spring = scroll->sceneObject().GetComponent<ScrollSpring>();
    EXPECT_TRUE(spring->enabled());
    // The limit of 240 ticks makes a spring that never settles fail the next check instead of
    // hanging the test.
    for (int i = 0; i < 240 && spring->enabled(); ++i) Tick();
    EXPECT_FALSE(spring->enabled());
    // The spring stops once it is close enough and does not snap to the exact end, hence the
    // tolerance of 10 units.
    EXPECT_NEAR(content->anchoredPosition().y, 0, 10);

    // Five units away: done at once, without a move.
    scroll->SetVerticalNormalizedPosition(1 - 5.0f / 700);
    const float before = content->anchoredPosition().y;
    ScrollSpring::ScrollTo(*scroll, {0, 1}, 8);
    Tick();
    EXPECT_FALSE(spring->enabled());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, before);
}

TEST_F(ScrollHelpersTest, FocusFollowsTheNearestRowAndSnapsToAChosenOne) {
    auto& focus = scroll->sceneObject().AddComponent<ScrollFocus>();
    focus._scrollRect = scroll;
    focus._autoFocusSpeed = 10;
    int changes = 0;
    auto subscription = focus.onFocusTargetChanged.Subscribe([&] { ++changes; });
    Frame();
    EXPECT_EQ(focus.focusTarget(), rows[1]);  // the view's centre lies at 150, row 1 spans 100 to 200
    // Going from no target to the first one counts as a change.
    EXPECT_EQ(changes, 1);

    focus.SetFocusTarget(rows[7], true);
    EXPECT_EQ(focus.focusTarget(), rows[7]);
    // Row 7 is centred 750 from the top and the view's centre is 150 down, so the content scrolls
    // 750 - 150 = 600, within the 700 available.
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    Frame();
    EXPECT_EQ(focus.focusTarget(), rows[7]);  // the nearest one now
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
}

// A vertical list inside a horizontal pager: sideways drags go to the pager, vertical ones to the list.
TEST_F(ScrollHelpersTest, ThresholdScrollPassesCrossDragsToTheParent) {
    RectTransform& pagerRect = Node("pager", nullptr, {1200, 600});
    auto& pager = pagerRect.sceneObject().AddComponent<ScrollRect>();
    RectTransform& pages = Node("pages", &pagerRect, {3600, 600});
    pager.content = &pages;
    pager.vertical = false;
    pager.inertia = false;
    // The list moves under the pager's pages with its local placement kept, so it remains centred
    // and row 1 still lies under the middle of the canvas.
    scroll->transform().SetParent(&pages, false);
    auto& filter = rows[1]->sceneObject().AddComponent<ThresholdScroll>();
    filter.scrollRect = scroll;
    filter.treshold = {20, 20};
    // Gives the row a graphic of its own under the pointer, on the same object as the filter.
    rows[1]->sceneObject().AddComponent<Image>();
    Frame();

    const glm::vec2 at = Screen(canvasRect().rect().size() / 2.0f);  // over row 1
    const float pagesX = pages.anchoredPosition().x;
    const float listY = content->anchoredPosition().y;
    // 60 sideways exceeds the threshold of 20 on the axis the list does not scroll, so the pager
    // takes the drag and the list must not move at all.
    Drag(at, at + glm::vec2(-60, 0), 6);
    EXPECT_LT(pages.anchoredPosition().x, pagesX);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, listY);

    // Puts the pages back, so that the same screen point is over row 1 again and pagesX is still
    // the value to compare with.
    pages.SetAnchoredPosition({pagesX, 0});
    Frame();
    // Short of the threshold nothing moves.
    Drag(at, at + glm::vec2(-15, 0), 3);
    EXPECT_FLOAT_EQ(pages.anchoredPosition().x, pagesX);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, listY);
    Drag(at, at + glm::vec2(0, 60), 6);
    EXPECT_GT(content->anchoredPosition().y, listY);
    EXPECT_FLOAT_EQ(pages.anchoredPosition().x, pagesX);
    // Both rects must have seen their drag end, whichever of them had been given it.
    EXPECT_FALSE(pager.isDragging());
    EXPECT_FALSE(scroll->isDragging());
}

}  // namespace
}  // namespace mv8k::uikit
