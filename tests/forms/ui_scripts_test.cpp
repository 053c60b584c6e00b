#include "forms/scripts/ui_scripts.h"

#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "forms/scripts/flow_form_effect.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

class UIScriptsTest : public FormsTest {
protected:
    void StepSeconds(double seconds) {
        clock->AdvanceSeconds(seconds);
        engine::EngineLoop::Instance().Step();
    }
    static engine::RectTransform& Rect(const std::string& name, engine::Transform* parent = nullptr) {
        return static_cast<engine::RectTransform&>(
            engine::SceneObject::Create<engine::RectTransform>(name, parent).transform());
    }
};

TEST_F(UIScriptsTest, AFlowAppearanceEntersRestsAndLeavesOnUnscaledTimeWithBoundedSteps) {
    auto& rect = Rect("Panel");
    auto& effect = rect.sceneObject().AddComponent<TransformAnchorsGUIEffect>();
    auto& flow = rect.sceneObject().AddComponent<FlowFormEffect>();
    Step();
    engine::Time::SetTimeScale(0);
    flow.Show(false);
    EXPECT_FALSE(flow.isReady());
    StepSeconds(0.2);  // a hitch counts as 1/30 s
    EXPECT_NEAR(effect.normalizedTime(), 0.5f * (1.0f / 30) / 0.25f, 1e-4);
    for (int i = 0; i < 20 && !flow.isReady(); ++i) StepSeconds(0.02);
    EXPECT_TRUE(flow.isReady());
    EXPECT_FLOAT_EQ(effect.normalizedTime(), 0.5f);
    flow.Hide(false);
    for (int i = 0; i < 20 && !flow.isReady(); ++i) StepSeconds(0.02);
    EXPECT_FLOAT_EQ(effect.normalizedTime(), 1);
    flow.Show(true);
    EXPECT_TRUE(flow.isReady());
    EXPECT_FLOAT_EQ(effect.normalizedTime(), 0.5f);
    rect.sceneObject().SetActive(false);
    rect.sceneObject().SetActive(true);  // as when taken from the pool again
    EXPECT_FLOAT_EQ(effect.normalizedTime(), 0);
    engine::Time::SetTimeScale(1);
}

TEST_F(UIScriptsTest, AProgressBarSetsItsAnchorsByDirection) {
    auto& bar = Rect("Bar");
    auto& fill = Rect("Fill", &bar);
    auto& handle = Rect("Handle", &bar);
    auto& progress = bar.sceneObject().AddComponent<UIProgressBar>();
    progress.SetFillRect(&fill);
    progress.SetHandleRect(&handle);
    progress.SetDirection(UIProgressBar::Direction::RightToLeft);
    fill.SetAnchorMin({0, 0.1f});
    progress.SetValue(0.25f);
    EXPECT_EQ(fill.anchorMin(), glm::vec2(0.75f, 0.1f));
    EXPECT_EQ(fill.anchorMax().x, 1);
    EXPECT_EQ(handle.anchorMin().x, 0.75f);
    EXPECT_EQ(handle.anchorMax().x, 0.75f);
    progress.SetDirection(UIProgressBar::Direction::BottomToTop);
    EXPECT_EQ(fill.anchorMin().y, 0);
    EXPECT_EQ(fill.anchorMax().y, 0.25f);
    progress.SetValue(1.5f);
    EXPECT_EQ(progress.value(), 1);
}

TEST_F(UIScriptsTest, AnArcLayoutCentresItsChildrenOnTheBaseAngle) {
    auto& root = Rect("Arc");
    root.SetSizeDelta({200, 100});
    auto& layout = root.sceneObject().AddComponent<RoundLineLayout>();
    SetField(layout, "_baseAngle", engine::Value(90.0f));
    SetField(layout, "_elementAngleSize", engine::Value(30.0f));
    std::vector<engine::RectTransform*> children;
    for (int i = 0; i < 3; ++i) children.push_back(&Rect("Child" + std::to_string(i), &root));
    layout.CalculateLayoutInputHorizontal();
    layout.SetLayoutHorizontal();
    const float angles[] = {60, 90, 120};
    for (int i = 0; i < 3; ++i) {
        const float radians = angles[i] * 3.14159265f / 180;
        EXPECT_NEAR(children[static_cast<std::size_t>(i)]->localPosition().x, std::cos(radians) * 100, 1e-3);
        EXPECT_NEAR(children[static_cast<std::size_t>(i)]->localPosition().y, std::sin(radians) * 50, 1e-3);
    }
}

TEST_F(UIScriptsTest, ATransactionSourceComesFromTheNearestContext) {
    auto& shop = engine::SceneObject::Create("Shop");
    auto& button = engine::SceneObject::Create("Buy", &shop.transform());
    std::string source = "stale";
    EXPECT_FALSE(UIUtils::FindTransactionSource(button, source));
    EXPECT_EQ(source, "");
    auto& context = shop.AddComponent<UITransactionContext>();
    EXPECT_FALSE(UIUtils::FindTransactionSource(button, source));
    context.SetSource("shop");
    EXPECT_TRUE(UIUtils::FindTransactionSource(button, source));
    EXPECT_EQ(source, "shop");
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
