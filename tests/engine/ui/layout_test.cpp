/*
 * Checks the layout components by the rectangles they leave behind. Groups and fitters work from
 * preferred sizes and set the rectangles during a rebuild, which tests start with
 * ForceRebuildLayoutImmediate or leave to the registry's PerformUpdate. AspectRatioFitter needs
 * neither and acts as soon as a size or mode is set. Expected positions are measured from the
 * parent's top left corner.
 */
#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_grid_group.h"
#include "engine/ui/layout/layout_linear_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"

namespace mv8k::engine {
namespace {

class LayoutTest : public testing::Test {
protected:
    // These are shared by the whole process, and a test leaves its objects in them, so each is
    // reset before the next test.
    void TearDown() override {
        SceneManager::Reset();
        ObjectStore::Reset();
        SceneGraph::Reset();
        CanvasUpdateRegistry::Reset();
        Font::Reset();
    }
    static RectTransform& Rect(std::string name, RectTransform* parent, glm::vec2 size = {100, 100}) {
        // The cast is to a reference: it throws std::bad_cast when the transform is of another
        // kind, rather than handing on a null.
        auto& rect =
            dynamic_cast<RectTransform&>(SceneObject::Create<RectTransform>(std::move(name), parent).transform());
        rect.SetSizeDelta(size);
        return rect;
    }
    static LayoutElement& Element(RectTransform& rect, float preferredWidth, float flexibleWidth) {
        auto& element = rect.sceneObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferredWidth);
        element.SetFlexibleWidth(flexibleWidth);
        return element;
    }
    // The distance of a child's left and top edges from its parent's left and top edges.
    static glm::vec2 TopLeft(const RectTransform& child) {
        // The full name is needed because the fixture's own Rect function hides the type.
        const ::mv8k::engine::Rect parent = child.parentRect(), own = child.rect();
        const glm::vec2 origin = glm::vec2(child.localPosition());
        // y is turned round to count downwards. For a 400 by 100 parent with centred pivots, a
        // child of 50 by 90 at local position (-165, 0) gives -165 - 25 + 200 = 10 and 50 - (0 +
        // 45) = 5. Rotation and scale are not taken into account.
        return {origin.x + own.xMin() - parent.xMin(), parent.yMax() - (origin.y + own.yMax())};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndFlexibleWidths) {
    RectTransform& group = Rect("group", nullptr, {400, 100});
    auto& layout = group.sceneObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected offsets below show.
    layout.SetPadding({10, 20, 5, 5});
    layout.SetSpacing(10);
    // With this off, leftover width goes by the flexible widths alone, so the first child, with 0,
    // keeps its 50.
    layout.SetChildForceExpandWidth(false);
    RectTransform& a = Rect("a", &group);
    RectTransform& b = Rect("b", &group);
    RectTransform& hidden = Rect("hidden", &group);
    RectTransform& c = Rect("c", &group);
    // An inactive child takes neither width nor a gap: three children make two gaps of 10.
    hidden.sceneObject().SetActive(false);
    Element(a, 50, 0);
    Element(b, 60, 1);
    Element(c, 40, 2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    EXPECT_FLOAT_EQ(layout.preferredWidth(), 10 + 50 + 10 + 60 + 10 + 40 + 20);
    // 200 left over, shared 1 : 2.
    const float share = 200.0f / 3;
    EXPECT_NEAR(a.rect().width, 50, 1e-3);
    EXPECT_NEAR(b.rect().width, 60 + share, 1e-3);
    EXPECT_NEAR(c.rect().width, 40 + 2 * share, 1e-3);
    EXPECT_NEAR(TopLeft(a).x, 10, 1e-3);
    EXPECT_NEAR(TopLeft(b).x, 70, 1e-3);
    EXPECT_NEAR(TopLeft(c).x, 80 + 60 + share, 1e-3);
    for (RectTransform* child : {&a, &b, &c}) {
        EXPECT_NEAR(TopLeft(*child).y, 5, 1e-3);
        EXPECT_NEAR(child->rect().height, 90, 1e-3);
    }

    // Without flexible space the children keep their preferred widths and take the alignment.
    layout.SetChildAlignment(TextAnchor::UpperRight);
    for (RectTransform* child : {&a, &b, &c}) child->sceneObject().GetComponent<LayoutElement>()->SetFlexibleWidth(0);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_NEAR(TopLeft(c).x + c.rect().width, 400 - 20, 1e-3);
    // The children and their gaps take 50 + 10 + 60 + 10 + 40 = 170, so the row starts at 210 and
    // ends at 380, before the right padding.
    EXPECT_NEAR(TopLeft(a).x, 400 - 20 - 170, 1e-3);
}

TEST_F(LayoutTest, MarkedLayoutsRebuildAtTheCanvasUpdate) {
    RectTransform& group = Rect("group", nullptr, {300, 50});
    auto& layout = group.sceneObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    RectTransform& a = Rect("a", &group);
    RectTransform& b = Rect("b", &group);
    auto& first = a.sceneObject().AddComponent<LayoutElement>();
    first.SetPreferredHeight(20);
    b.sceneObject().AddComponent<LayoutElement>().SetPreferredHeight(10);
    CanvasUpdateRegistry::Instance().PerformUpdate();
    EXPECT_NEAR(TopLeft(b).y, 20, 1e-3);
    first.SetPreferredHeight(30);  // marks the group's layout
    // Still the old place: the setter only marks, and nothing moves before the update.
    EXPECT_NEAR(TopLeft(b).y, 20, 1e-3);
    CanvasUpdateRegistry::Instance().PerformUpdate();
    EXPECT_NEAR(TopLeft(b).y, 30, 1e-3);
    EXPECT_NEAR(b.rect().width, 300, 1e-3);
}

TEST_F(LayoutTest, GridFillsRowsAndAContentSizeFitterTakesItsHeight) {
    RectTransform& group = Rect("grid", nullptr, {200, 10});
    auto& grid = group.sceneObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({50, 40});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    auto& fitter = group.sceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Rect("cell", &group, {7, 7}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    // Five cells in two columns make three rows; the fitter changes the height from 10 to 130.
    EXPECT_NEAR(group.rect().height, 3 * 40 + 2 * 5, 1e-3);
    // Two columns and their gap take 110, leaving 45 on each side. Steps are 60 across and 45
    // down, so cell 3, in column 1 and row 1, is at (105, 45).
    const float left = (200 - 110) / 2.0f;  // two columns, centred
    for (int i = 0; i < 5; ++i) {
        const RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        EXPECT_NEAR(TopLeft(cell).x, left + static_cast<float>(i % 2) * 60, 1e-3) << i;
        EXPECT_NEAR(TopLeft(cell).y, static_cast<float>(i / 2) * 45, 1e-3) << i;
        EXPECT_NEAR(cell.rect().width, 50, 1e-3);
    }

    grid.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_NEAR(TopLeft(*cells[0]).x, left + 60, 1e-3);
    // Filling now starts at the bottom right, so the first cell is in the third row, at 2 * 45.
    EXPECT_NEAR(TopLeft(*cells[0]).y, 90, 1e-3);
    // Zero columns can't be laid out, so the count is held at 1 or more.
    grid.SetConstraintCount(0);
    EXPECT_EQ(grid.constraintCount(), 1);
}

TEST_F(LayoutTest, ContentSizeFitterSizesATextToWhatItNeeds) {
    RectTransform& label = Rect("label", nullptr, {10, 10});
    auto& text = label.sceneObject().AddComponent<Text>();
    text.SetFontFamily(std::string(Font::textFamily));
    text.SetFontSize(24);
    text.SetText("Fitted label");
    auto& fitter = label.sceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    const float width = label.rect().width;
    EXPECT_NEAR(width, text.preferredWidth(), 1e-3);
    EXPECT_GT(width, 100);
    EXPECT_GT(label.rect().height, 24);
    EXPECT_LT(label.rect().height, 40);

    // Everything fits: one line and every glyph inside the rectangle.
    text.UpdateGeometry();
    ASSERT_EQ(text.cachedTextGenerator().lineCount(), 1);
    // Eleven letters at four vertices each; the space draws nothing.
    EXPECT_EQ(text.mesh().currentVertCount(), 4 * 11);
    const ::mv8k::engine::Rect r = label.rect();
    for (const UIVertex& v : text.mesh().vertices()) {
        EXPECT_GE(v.position.x, r.xMin() - 1);
        EXPECT_LE(v.position.x, r.xMax() + 1);
        EXPECT_GE(v.position.y, r.yMin() - 1);
        EXPECT_LE(v.position.y, r.yMax() + 1);
    }
    text.SetText("Fitted label that is longer");
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    EXPECT_GT(label.rect().width, width * 1.5f);
}

TEST_F(LayoutTest, AspectRatioFitterKeepsTheRatio) {
    RectTransform& parent = Rect("parent", nullptr, {400, 100});
    RectTransform& child = Rect("child", &parent, {80, 10});
    auto& fitter = child.sceneObject().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(2);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    // The width of 80 divided by 2, set by the fitter's own setter, as this test never calls for a
    // rebuild.
    EXPECT_NEAR(child.rect().height, 40, 1e-3);
    child.SetSizeDelta({120, 40});  // the width changes: the height follows
    EXPECT_NEAR(child.rect().height, 60, 1e-3);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    // At the full width of 400 the height would be 200, more than the parent's 100, so the height
    // is the limit.
    EXPECT_NEAR(child.rect().width, 200, 1e-3);
    EXPECT_NEAR(child.rect().height, 100, 1e-3);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    EXPECT_NEAR(child.rect().width, 400, 1e-3);
    EXPECT_NEAR(child.rect().height, 200, 1e-3);
    parent.SetSizeDelta({100, 400});  // the parent turns: the child covers it again
    // Covering a height of 400 takes a width of 800; matching the width of 100 would give a height
    // of only 50.
    EXPECT_NEAR(child.rect().width, 800, 1e-3);
    EXPECT_NEAR(child.rect().height, 400, 1e-3);
}

TEST_F(LayoutTest, LayoutPropertiesTakeTheHighestPriority) {
    RectTransform& rect = Rect("r", nullptr);
    auto& low = rect.sceneObject().AddComponent<LayoutElement>();
    low.SetLayoutPriority(1);
    low.SetMinWidth(30);
    low.SetPreferredWidth(80);
    auto& high = rect.sceneObject().AddComponent<LayoutElement>();
    high.SetLayoutPriority(2);
    high.SetPreferredWidth(20);
    // The second element sets no minimum, so the first one's counts although its priority is
    // lower.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(rect, 0), 30);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 30);  // never below the minimum
    high.SetEnabled(false);
    // A disabled element is left out, so the first one's 80 applies, being above the minimum of
    // 30.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 80);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(rect, 0), 0);
}

}  // namespace
}  // namespace mv8k::engine
