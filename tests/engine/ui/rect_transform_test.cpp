#include "engine/ui/rect_transform.h"

#include "ui_fixture.h"

namespace mv8k::engine {
namespace {

struct Placement {
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect inSmall, inLarge;  // the child's rect in the parent's space (from its lower left), parents 200x100 and 400x300
};

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleInAResizedParent) {
    const Placement cases[] = {
        // Centred, fixed size: stays centred.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {0, 0}, {75, 40, 50, 20}, {175, 140, 50, 20}},
        // Stretched over the parent with a 10 margin all round.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 180, 80}, {10, 10, 380, 280}},
        // Pinned to the top right corner by its own top right corner, 5 in.
        {{1, 1}, {1, 1}, {1, 1}, {40, 30}, {-5, -5}, {155, 65, 40, 30}, {355, 265, 40, 30}},
        // A bottom bar: stretched across, 20 high, pivot at its bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 0}, {0, 0, 200, 20}, {0, 0, 400, 20}},
        // Left half, pivot at lower left, shifted up by 10.
        {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 10}, {0, 10, 100, 100}, {0, 10, 200, 300}},
    };
    for (const Placement& c : cases) {
        RectTransform& parent = Node("parent", nullptr, {200, 100});
        RectTransform& child = Node("child", &parent);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        auto placed = [&] {
            const Rect p = parent.rect(), r = child.rect();
            const glm::vec3 lowerLeft = child.localPosition() + glm::vec3(r.x, r.y, 0);
            return Rect{lowerLeft.x - p.x, lowerLeft.y - p.y, r.width, r.height};
        };
        EXPECT_EQ(placed(), c.inSmall);
        parent.SetSizeDelta({400, 300});
        EXPECT_EQ(placed(), c.inLarge);
        EXPECT_EQ(child.anchoredPosition(), c.anchoredPosition);
        ObjectStore::Instance().DestroyImmediate(parent.sceneObject());
    }
}

TEST_F(RectTransformTest, OffsetsEdgesAndWorldCornersAgree) {
    RectTransform& parent = Node("parent", nullptr, {400, 200});
    RectTransform& child = Node("child", &parent);
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.rect().size(), glm::vec2(360, 140));
    EXPECT_EQ(child.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child.offsetMax(), glm::vec2(-30, -40));

    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    EXPECT_EQ(child.rect().height, 50);
    EXPECT_FLOAT_EQ(child.GetWorldCorners()[1].y, parent.GetWorldCorners()[1].y - 15 * _canvas->scaleFactor());

    // The canvas fills the screen in pixels: its corners are the screen's.
    const auto corners = canvasRect().GetWorldCorners();
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(0, 0));
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(1920, 1080));
}

TEST_F(RectTransformTest, ListenersHearOfChangesOfTheirRectangleOnly) {
    struct Listener : SceneBehaviour, IRectTransformListener {
        int heard = 0;
        void OnRectTransformDimensionsChange() override { ++heard; }
    };
    RectTransform& parent = Node("parent", nullptr, {200, 100});
    RectTransform& stretched = Node("stretched", &parent);
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    RectTransform& fixed = Node("fixed", &parent);
    auto& onStretched = stretched.sceneObject().AddComponent<Listener>();
    auto& onFixed = fixed.sceneObject().AddComponent<Listener>();
    parent.SetSizeDelta({300, 100});
    fixed.SetAnchoredPosition({5, 5});
    EXPECT_EQ(onStretched.heard, 1);
    EXPECT_EQ(onFixed.heard, 0);

    // Moved to another parent: the layouts of both hear of it.
    std::vector<std::string> dirtied;
    _subscriptions.Add(CanvasUpdateRegistry::Instance().layoutDirtied.Subscribe(
        [&](RectTransform& rect) { dirtied.push_back(rect.sceneObject().name()); }));
    RectTransform& other = Node("other");
    fixed.SetParent(&other);
    EXPECT_EQ(dirtied, (std::vector<std::string>{"parent", "fixed"}));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchorsUnderATopPivotAndAcrossParents) {
    // A row pinned to the top of a list by its top edge, as list rows are.
    RectTransform& list = Node("list", nullptr, {800, 400});
    RectTransform& row = Node("row", &list);
    row.SetAnchorMin({0, 1});
    row.SetAnchorMax({1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, 96});
    // Made after the row's pivot moved, as content adds children to a template's root: it starts at its
    // anchors, so stretched it covers the row.
    auto& fill = static_cast<RectTransform&>(SceneObject::Create<RectTransform>("fill", &row).transform());
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    fill.SetSizeDelta({0, 0});
    EXPECT_EQ(fill.anchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(fill.GetWorldCorners(), row.GetWorldCorners());

    // Pinned to the row's right edge, 28 in; the row goes to a pool under a plain object, then to a narrower list.
    RectTransform& value = Node("value", &row);
    value.SetAnchorMin({1, 0});
    value.SetAnchorMax({1, 1});
    value.SetPivot({1, 0.5f});
    value.SetSizeDelta({200, 0});
    value.SetAnchoredPosition({-28, 0});
    SceneObject& pool = SceneObject::Create("pool");
    RectTransform& narrower = Node("narrower", nullptr, {600, 400});
    row.SetParent(&pool.transform(), false);
    row.SetParent(&narrower, false);
    const float scale = _canvas->scaleFactor();
    EXPECT_EQ(value.anchoredPosition(), glm::vec2(-28, 0));
    EXPECT_FLOAT_EQ(value.GetWorldCorners()[2].x, row.GetWorldCorners()[2].x - 28 * scale);
    EXPECT_EQ(fill.GetWorldCorners(), row.GetWorldCorners());
}

}  // namespace
}  // namespace mv8k::engine
