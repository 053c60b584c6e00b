/*
 * Exercises the layout fitters by building small trees of rectangles with known sizes, running a
 * fitter and comparing the resulting size, scale, anchors or position with values worked out by
 * hand. A fitter is driven in one of two ways: by switching it off and on after its fields are
 * set, or by calling one of its layout methods directly. The last test feeds zero sizes and scales
 * through the same paths, where a plain division would give NaN or infinity.
 */
#include <cmath>

#include "engine/ui/ui_fixture.h"
#include "uikit/layout/ui_fitters.h"

namespace mv8k::uikit {
namespace {

using engine::RectTransform;
using engine::SceneObject;

class FittersTest : public engine::UiTest {
protected:
    static glm::vec2 Size(const RectTransform& rect) { return rect.rect().size(); }
    // Looks at the size, the position and the x and y scale; the z scale is left out because the
    // fitters here work in the plane.
    static bool Finite(const RectTransform& rect) {
        const glm::vec2 s = Size(rect), p = rect.anchoredPosition();
        const glm::vec3 scale = rect.localScale();
        return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(p.x) && std::isfinite(p.y) &&
               std::isfinite(scale.x) && std::isfinite(scale.y);
    }
};

TEST_F(FittersTest, FillInFreeSpaceTakesWhatActiveSiblingsLeave) {
    RectTransform& parent = Node("parent", nullptr, {300, 600});
    Node("a", &parent, {300, 100});
    Node("b", &parent, {300, 50});
    // An inactive sibling must not take space; were it counted, the expected height below would be
    // 370 instead of 440.
    Node("hidden", &parent, {300, 70}).sceneObject().SetActive(false);
    RectTransform& me = Node("me", &parent, {300, 10}, {0, 33});
    auto& fitter = me.sceneObject().AddComponent<UIFillInFreeSpaceFitter>();
    fitter.mode = UIFillInFreeSpaceFitter::Mode::Vertical;
    fitter.deltaSize = {0, -10};
    fitter.resetPosition = true;
    // The fields were set after the component was added, so it is switched off and on to run its
    // enabling step again with the final settings.
    fitter.SetEnabled(false);
    fitter.SetEnabled(true);
    // The parent's 600 less the active siblings' 100 and 50, with the delta of -10 added, leaves
    // 440.
    EXPECT_FLOAT_EQ(Size(me).y, 440);
    // The node started at y = 33, so a zero here proves that resetPosition took effect.
    EXPECT_FLOAT_EQ(me.anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(Size(me).x, 300);
}

TEST_F(FittersTest, MinMaxClampsThenSpansTheParent) {
    RectTransform& parent = Node("parent", nullptr, {300, 800});
    RectTransform& me = Node("me", &parent, {50, 50});
    auto& fitter = me.sceneObject().AddComponent<UIMinMaxSizeFitter>();
    fitter.directionMode = UIMinMaxSizeFitter::DirectionMode::Both;
    // The delta is applied before the limits: 300 - 20 = 280 is raised to the minimum of 320,
    // while the height of 800 is cut to the maximum of 700.
    fitter.deltaSize = {-20, 0};
    fitter.minSize = {320, 0};
    fitter.maxSize = {1000, 700};
    fitter.SetEnabled(false);
    fitter.SetEnabled(true);
    // Exact from the second update on, once the anchors span the parent.
    fitter.SetLayoutHorizontal();
    EXPECT_EQ(me.anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(me.anchorMax(), glm::vec2(1, 1));
    EXPECT_NEAR(Size(me).x, 320, 1e-3);
    EXPECT_NEAR(Size(me).y, 700, 1e-3);
}

TEST_F(FittersTest, ScaleSaveSizeStretchAndChildrenRules) {
    RectTransform& parent = Node("parent", nullptr, {400, 400});
    RectTransform& scaled = Node("scaled", &parent, {200, 100});
    scaled.sceneObject().AddComponent<UIScaleFitter>().mode = UIScaleFitter::Mode::StretchScale;
    // The parent is 2 times as wide and 4 times as high as the node; the smaller ratio is used for
    // both axes, so the node fits inside without distortion.
    scaled.sceneObject().GetComponent<UIScaleFitter>()->SetLayoutHorizontal();
    EXPECT_EQ(scaled.localScale(), glm::vec3(2, 2, 1));

    RectTransform& saved = Node("saved", &Node("frame", nullptr, {300, 150}), {10, 10});
    auto& save = saved.sceneObject().AddComponent<UISaveSizeAndScaleFitter>();
    save.SetLayoutHorizontal();
    // The node is resized to 100 x 100, so the frame gives ratios of 300 / 100 = 3 and 150 / 100 =
    // 1.5. The uniform mode takes the smaller one for both axes, and separateScale keeps one for
    // each axis.
    EXPECT_NEAR(saved.localScale().x, 1.5f, 1e-5);
    EXPECT_NEAR(saved.localScale().y, 1.5f, 1e-5);
    save.separateScale = true;
    save.SetLayoutHorizontal();
    EXPECT_NEAR(saved.localScale().x, 3, 1e-5);
    EXPECT_NEAR(saved.localScale().y, 1.5f, 1e-5);
    EXPECT_NEAR(Size(saved).x, 100, 1e-3);
    EXPECT_NEAR(Size(saved).y, 100, 1e-3);

    RectTransform& target = Node("target", nullptr, {150, 40});
    RectTransform& follower = Node("follower", nullptr, {10, 10});
    auto& stretch = follower.sceneObject().AddComponent<UIStretchFitter>();
    stretch.stretchMode = UIStretchFitter::StretchMode::Both;
    stretch.target = &target;
    stretch.deltaSize = {10, 10};
    stretch.SetLayoutVertical();
    // The follower takes the target's 150 x 40 plus the delta of 10 on both axes.
    EXPECT_EQ(Size(follower), glm::vec2(160, 50));

    RectTransform& list = Node("list", nullptr, {80, 30});
    RectTransform& child = Node("child", &list);
    auto& byChildren = list.sceneObject().AddComponent<UISizeByChildrenFitter>();
    byChildren.directionMode = UILayoutDirection::Mode::Vertical;
    byChildren.targetSize = {500, 120};
    byChildren.SetLayoutVertical();
    // In vertical mode the target width of 500 is ignored and the width stays 80. The target
    // height holds while the list has an active child and drops to 0 once the child is hidden.
    EXPECT_EQ(Size(list), glm::vec2(80, 120));
    child.sceneObject().SetActive(false);
    byChildren.SetLayoutVertical();
    EXPECT_EQ(Size(list), glm::vec2(80, 0));
}

// Zero sizes and scales anywhere never make the geometry NaN or infinite.
TEST_F(FittersTest, ZeroSizesAndScalesGiveFiniteGeometry) {
    RectTransform& parent = Node("parent", nullptr, {0, 0});
    RectTransform& a = Node("a", &parent, {0, 0});
    a.sceneObject().AddComponent<UIScaleFitter>().mode = UIScaleFitter::Mode::StretchScale;
    a.sceneObject().GetComponent<UIScaleFitter>()->SetLayoutHorizontal();
    EXPECT_TRUE(Finite(a));

    RectTransform& b = Node("b", &Node("p2", nullptr, {400, 300}), {100, 100});
    // StretchSize has to make up for the node's own scale, and a scale of 0 has no inverse: the
    // width becomes 0, while the height is the full 300 at scale 1.
    b.SetLocalScale({0, 1, 1});
    auto& size = b.sceneObject().AddComponent<UIScaleFitter>();
    size.mode = UIScaleFitter::Mode::StretchSize;
    size.SetLayoutHorizontal();
    EXPECT_TRUE(Finite(b));
    EXPECT_FLOAT_EQ(Size(b).x, 0);
    EXPECT_FLOAT_EQ(Size(b).y, 300);

    RectTransform& c = Node("c", &parent, {10, 10});
    auto& save = c.sceneObject().AddComponent<UISaveSizeAndScaleFitter>();
    // A target width of 0 gives no usable ratio, so the fitter must leave the scale alone on both
    // axes, even though the height of 100 is valid.
    save.targetSize = {0, 100};
    c.SetLocalScale({1, 1, 1});
    save.SetLayoutHorizontal();
    EXPECT_TRUE(Finite(c));
    EXPECT_EQ(c.localScale(), glm::vec3(1, 1, 1));  // left as it was

    RectTransform& d = Node("d", &parent, {10, 10});
    auto& rotated = d.sceneObject().AddComponent<UIRotatedFitter>();
    rotated.SetLayoutHorizontal();
    auto& fill = Node("e", &parent, {10, 10}).sceneObject().AddComponent<UIFillInFreeSpaceFitter>();
    fill.mode = UIFillInFreeSpaceFitter::Mode::Horizontal;
    fill.SetLayoutHorizontal();
    EXPECT_TRUE(Finite(d));
    EXPECT_TRUE(Finite(dynamic_cast<RectTransform&>(fill.transform())));
}

}  // namespace
}  // namespace mv8k::uikit
