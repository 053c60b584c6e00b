/*
 * Drives a scrolling list of 100-unit rows on a fixture screen and checks which rows own a form at
 * a given content offset. SetUp opens the form once and resolves the list, the scroll view and the
 * content, which is the list's own transform. The tests then set items, move the content by
 * ScrollTo, which runs a frame, and read the records and the pool's counts. The last one leaves
 * the list out and drives the controller directly over the same viewport, to pin down how the row
 * count is rounded.
 */
#include "engine/ui/controls/scroll_rect.h"
#include "forms/lists/dynamic_scroll_gui_list.h"
#include "forms/lists/engine_scroll_dynamic_list_area.h"
#include "list_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;

// The rows that have a form, in order.
std::vector<int> FormRows(const IGUIList& list) {
    std::vector<int> rows;
    // The list reports a record for every item, also for those outside the window; there the form
    // handle resolves to null.
    for (const auto& record : list.GetCurrentElements())
        if (record.form.TryGet()) rows.push_back(record.index);
    return rows;
}

class DynamicListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        host = &Open("ListScroll");
        list = &Find<DynamicScrollGUIList>(*host, "View/Content");
        scroll = &Find<engine::ScrollRect>(*host, "View");
        // The height and the anchored position checked below belong to the list's own transform.
        // The reference cast throws if that is not a RectTransform, so a wrong fixture stops here.
        content = &dynamic_cast<engine::RectTransform&>(list->transform());
    }

    // Moves the content by `offset` units down the list and lets the scroll view report it.
    void ScrollTo(float offset) {
        content->SetAnchoredPosition({0, offset});
        Step();
    }

    GUIForm* host = nullptr;
    DynamicScrollGUIList* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(DynamicListTest, TheWindowHoldsTheVisibleRowsAndOneOnEachSide) {
    list->SetItems(Things(MakeThings(20)));
    // 800 / 100 + 0.5 = 8.5 goes to 8, plus one row above and below; at the top the window is cut at 0.
    EXPECT_EQ(list->controller()->requiredElementCount(), 10);
    EXPECT_THAT(FormRows(*list), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    // 20 rows of 100 units: the height covers the whole set, not just the nine rows with forms.
    EXPECT_FLOAT_EQ(content->rect().height, 2000);
    const auto records = list->GetCurrentElements();
    GUIForm& row7 = *records[7].form.TryGet();
    EXPECT_EQ(row7.sceneObject().name(), "Item_007");
    EXPECT_TRUE(row7.showed());
    EXPECT_EQ(ViewOf(row7).params->Get("index"), engine::Value(7));
    const auto& rect = dynamic_cast<engine::RectTransform&>(row7.transform());
    // The y value is the middle of row 7, measured downwards: 7 * 100 + 50 = 750.
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(200, -750));

    // Within one row nothing moves; across a boundary the first row leaves and the next one enters.
    ScrollTo(550);
    // 550 / 100 puts row 5 at the top edge; one row above it makes 4 the first, and ten rows end
    // at 13.
    EXPECT_THAT(FormRows(*list), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    const GUIForm* row4 = list->GetCurrentElements()[4].form.TryGet();
    ScrollTo(590);
    // 590 still lies in row 5, so row 4 must keep the very same form object, not merely an equal
    // one.
    EXPECT_EQ(list->GetCurrentElements()[4].form.TryGet(), row4);
    ScrollTo(650);
    EXPECT_THAT(FormRows(*list), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_EQ(Rows().total, 10);  // the leaving form went to the entering row
}

TEST_F(DynamicListTest, ANewSetAtTheTopGivesEveryVisibleRowItsNewItem) {
    list->SetItems(Things(MakeThings(20)));
    const auto fresh = MakeThings(3);
    // The scroll position is unchanged, so rows 0 to 2 stay in the window and only their items
    // differ. Forms matched by row index alone would still carry the old items.
    list->SetItems(Things(fresh));
    EXPECT_THAT(FormRows(*list), ElementsAre(0, 1, 2));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ViewOf(*list->GetCurrentElements()[i].form.TryGet()).params->Get("item"), engine::Value(fresh[i]));
    // Nine rows had forms before; the six without an item in the new set must have been given
    // back.
    EXPECT_EQ(Rows().active, 3);

    list->SetItems({});
    EXPECT_TRUE(FormRows(*list).empty());
    EXPECT_FLOAT_EQ(content->rect().height, 0);
    EXPECT_EQ(Rows().active, 0);
}

TEST_F(DynamicListTest, TenThousandRowsHoldOnlyTheFormsThatTheyShow) {
    list->SetItems(Things(MakeThings(10000)));
    int most = 0;
    // The last valid offset is 10000 * 100 - 800 = 999200. The stride of 12345 jumps far beyond a
    // window of ten rows, so no row stays in view from one stop to the next.
    for (float offset = 0; offset <= 999200; offset += 12345) {
        ScrollTo(offset);
        const auto rows = FormRows(*list);
        ASSERT_FALSE(rows.empty()) << offset;
        // At offset 12345 the top row is 123, so the window starts at 122. Offset 0 gives -1,
        // which the check below cuts to 0.
        const int first = static_cast<int>(offset / 100) - 1;
        EXPECT_EQ(rows.front(), std::max(first, 0)) << offset;
        EXPECT_LE(rows.size(), 10u);
        most = std::max(most, Rows().total);
        EXPECT_EQ(Rows().active, static_cast<int>(rows.size()));
    }
    EXPECT_LE(most, 20);  // forms for the rows in view: never more than two windows' worth
    // Row 1234 is now at the top edge and the window is 1233 to 1242, which leaves 1245 without a
    // form.
    ScrollTo(123400);
    const GUIForm* row = list->GetCurrentElements()[1234].form.TryGet();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sceneObject().name(), "Item_1234");
    EXPECT_EQ(list->GetCurrentElements()[1245].form.TryGet(), nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(DynamicListTest, RowCountsFollowTheViewportLength) {
    auto& view = dynamic_cast<engine::RectTransform&>(scroll->transform());
    EngineScrollDynamicListArea area(scroll, content);
    // Halves go to the even neighbour: 7.5 to 8, 5.5 to 6.
    for (const auto& [viewport, rows] : {std::pair{800.0f, 10}, {700.0f, 10}, {500.0f, 8}}) {
        view.SetSizeDelta({400, viewport});
        // A fresh controller for each viewport has no earlier measurement, so its first check must
        // report a change.
        DynamicListController controller;
        // The first argument stays null: the count comes from the area and the element size alone.
        controller.Initialize(nullptr, &area);
        controller.SetElementSize({400, 100});
        EXPECT_TRUE(controller.CheckChildItems());
        EXPECT_EQ(controller.requiredElementCount(), rows) << viewport;
    }
    // The viewport is still 500 from the last case, so this controller starts at 6 + 2 = 8 rows.
    DynamicListController controller;
    controller.Initialize(nullptr, &area);
    controller.SetElementSize({400, 100});
    controller.CheckChildItems();
    view.SetSizeDelta({400, 501});  // within one unit: no recount
    EXPECT_FALSE(controller.CheckChildItems());
    EXPECT_EQ(controller.requiredElementCount(), 8);
    view.SetSizeDelta({400, 560});
    // The result says that a recount ran, not that the count changed: 560 / 100 + 0.5 = 6.1 goes
    // to 6, plus two is 8 again.
    EXPECT_TRUE(controller.CheckChildItems());
    EXPECT_EQ(controller.requiredElementCount(), 8);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
