/*
 * Checks sizing and stretching of rectangles laid out by anchors in a parent. The anchored size is
 * the part of the parent that the anchors span, and sizeDelta is what the rectangle adds to it.
 */
#include "foundation/scene/rect_transform_utils.h"

#include <gtest/gtest.h>

#include "../jobs_fixture.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::foundation {
namespace {

using engine::RectTransform;
using engine::SceneObject;

class RectTransformUtilsTest : public JobsFixture {
protected:
    // The cast relies on Create making an object whose transform is of the type given as template
    // argument.
    static RectTransform& MakeRect(std::string name, engine::Transform* parent = nullptr) {
        return static_cast<RectTransform&>(SceneObject::Create<RectTransform>(std::move(name), parent).transform());
    }
};

TEST_F(RectTransformUtilsTest, ASizeIsSetAgainstTheParentsRectangle) {
    RectTransform& parent = MakeRect("parent");
    parent.SetSizeDelta({200, 100});
    RectTransform& child = MakeRect("child", &parent);
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0.5f, 1});
    // The anchors span half of the parent's 200 and all of its 100.
    EXPECT_EQ(RectTransformUtils::GetAnchoredSize(child), glm::vec2(100, 100));
    RectTransformUtils::SetSize(child, {150, 120});
    // The delta is the wanted size less the anchored size: 150 - 100 and 120 - 100.
    EXPECT_EQ(child.sizeDelta(), glm::vec2(50, 20));
    EXPECT_EQ(child.rect().size(), glm::vec2(150, 120));

    // A plain transform has no rectangle to anchor to, so the anchored size is zero and the delta
    // equals the whole size.
    RectTransform& loose = MakeRect("loose", &Make("plain").transform());
    EXPECT_EQ(RectTransformUtils::GetAnchoredSize(loose), glm::vec2(0));
    RectTransformUtils::SetSize(loose, {30, 40});
    EXPECT_EQ(loose.sizeDelta(), glm::vec2(30, 40));
}

TEST_F(RectTransformUtilsTest, StretchingOneAxisLeavesTheOther) {
    RectTransform& parent = MakeRect("parent");
    parent.SetSizeDelta({200, 100});
    RectTransform& child = MakeRect("child", &parent);
    child.SetAnchorMin({0.2f, 0.3f});
    child.SetAnchorMax({0.4f, 0.6f});
    child.SetSizeDelta({10, 20});
    child.SetAnchoredPosition({5, 7});
    // Kept from before the call, because the y parts must come through unchanged.
    const glm::vec2 offsetMin = child.offsetMin();
    const glm::vec2 offsetMax = child.offsetMax();

    RectTransformUtils::Stretch(child, true, false);
    // Only x is stretched: its anchors go to 0 and 1 and its offsets to 0, while y keeps its
    // anchors, offsets and position.
    EXPECT_EQ(child.anchorMin(), glm::vec2(0, 0.3f));
    EXPECT_EQ(child.anchorMax(), glm::vec2(1, 0.6f));
    EXPECT_EQ(child.offsetMin(), glm::vec2(0, offsetMin.y));
    EXPECT_EQ(child.offsetMax(), glm::vec2(0, offsetMax.y));
    EXPECT_EQ(child.anchoredPosition(), glm::vec2(0, 7));

    RectTransformUtils::Stretch(child, true, true);
    EXPECT_EQ(child.rect().size(), glm::vec2(200, 100));
}

}  // namespace
}  // namespace mv8k::foundation
