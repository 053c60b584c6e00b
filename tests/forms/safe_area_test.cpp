/*
 * Follows the safe area from a screen rectangle to the layout of a form. The rectangle becomes
 * whole-pixel insets, a handler scales these to canvas units, and the result lands in a panel's
 * size and position or in a layout group's padding. The last test covers the delivery: a manager
 * on the layer provides the insets, and the form's own component passes them to the handlers it
 * has collected.
 */
#include "forms/safe_area/safe_area.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout/layout_linear_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/safe_area/safe_area_handlers.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

// The scale factor of 2 turns the 800 x 600 screen into 400 x 300 canvas units. Stretched anchors
// with a zero size delta make the panel fill it, so a later size delta is exactly the inset.
class SafeAreaTest : public FormsTest {
protected:
    // A root canvas of 0.5 canvas units per screen pixel and a full-screen panel in it.
    engine::RectTransform& Panel() {
        engine::Camera::SetScreenSize({800, 600});
        auto& root = engine::SceneObject::Create<engine::RectTransform>("Canvas");
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.SetScaleFactor(2);
        canvas.UpdateScreenRect();
        auto& panel = engine::SceneObject::Create<engine::RectTransform>("Panel", &root.transform());
        auto& rect = static_cast<engine::RectTransform&>(panel.transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({0, 0});
        return rect;
    }
};

TEST_F(SafeAreaTest, TheSafeRectangleBecomesInsetsFromEachEdge) {
    const SafeAreaInput input = SafeAreaUtils::CreateSafeArea({88, 0, 2164, 1080}, 2340, 1080);
    EXPECT_EQ(input.left, 88);
    EXPECT_EQ(input.right, 88);
    EXPECT_EQ(input.top, 0);
    EXPECT_EQ(input.bottom, 0);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Right and top are what then
    // remains, 105 - 2 - 100 = 3 and 107 - 4 - 100 = 3, so that inset and area still add up to the
    // screen.
    const SafeAreaInput halves = SafeAreaUtils::CreateSafeArea({2.5f, 3.5f, 100, 100}, 105, 107);
    EXPECT_EQ(halves.left, 2);
    EXPECT_EQ(halves.bottom, 4);
    EXPECT_EQ(halves.right, 3);
    EXPECT_EQ(halves.top, 3);
}

TEST_F(SafeAreaTest, AStretchedPanelIsInsetInCanvasUnits) {
    engine::RectTransform& panel = Panel();
    auto& handler = panel.sceneObject().AddComponent<RectTransformSafeAreaHandler>();
    SetField(handler, "_direction", engine::ToValue(FormLayoutDirection::Mode::Both));
    // The input lists bottom first and left third. 63 and 88 pixels are 31.5 and 44 units, which
    // the panel loses in size; with a centred pivot its middle moves by half of that, 15.75 up and
    // 22 right.
    handler.Handle({63, 0, 88, 0});
    EXPECT_FLOAT_EQ(panel.sizeDelta().x, -44);
    EXPECT_FLOAT_EQ(panel.sizeDelta().y, -31.5f);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().x, 22);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 15.75f);
}

TEST_F(SafeAreaTest, ALayoutGroupTakesThePaddingRoundedUpAndRebuilds) {
    engine::RectTransform& panel = Panel();
    auto& group = panel.sceneObject().AddComponent<engine::VerticalLayoutGroup>();
    auto& handler = panel.sceneObject().AddComponent<LayoutGroupSafeAreaHandler>();
    CanvasItemSafeAreaHandlerBase::Padding padding;
    padding.left = 10;
    SetField(handler, "_padding", engine::ToValue(padding));
    auto& child = engine::SceneObject::Create<engine::RectTransform>("Child", &panel);
    // Lays the child out once first, so that the position kept below is a real layout result to
    // compare with.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    const float before = child.transform().localPosition().x;
    // 25 pixels are 12.5 units; with the handler's own 10 that makes 22.5, which becomes 23.
    handler.Handle({0, 0, 25, 0});
    EXPECT_EQ(group.padding().left, 23);
    engine::CanvasUpdateRegistry::Instance().PerformUpdate();  // the layout is rebuilt with the new padding
    EXPECT_GT(child.transform().localPosition().x, before);
}

// With no canvas there is no scale to convert by, so the rectangle keeps its 100 x 100 while the
// input is stored.
TEST_F(SafeAreaTest, AHandlerOutsideACanvasKeepsTheInputForLater) {
    auto& loose = engine::SceneObject::Create<engine::RectTransform>("Loose");
    auto& handler = loose.AddComponent<RectTransformSafeAreaHandler>();
    handler.Handle({1, 2, 3, 4});
    EXPECT_EQ(handler.lastInput().right, 4);
    EXPECT_EQ(static_cast<engine::RectTransform&>(loose.transform()).sizeDelta(), glm::vec2(100, 100));
}

TEST_F(SafeAreaTest, ALayerManagerGivesItsFormsTheScreenSafeArea) {
    BuildScreen();
    auto& manager = popup->sceneObject().AddComponent<LayerSafeAreaManager>();
    Step();
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));
    GUIForm* form = GUIFormManagerUtils::FindFormInstance(Info("Gamma").get());
    ASSERT_NE(form, nullptr);
    auto* safeArea = form->GetComponent<FormSafeArea>();
    ASSERT_NE(safeArea, nullptr);
    EXPECT_EQ(safeArea->provider(), &manager);

    // A handler added later takes part once the form collects its handlers again.
    auto& handler = form->sceneObject().AddComponent<RectTransformSafeAreaHandler>();
    // Leaves ones behind, so that the zero read at the end can only have come from the manager.
    // ReInitialize must run before MarkAsChanged, or the new handler would not yet be among those
    // told.
    handler.Handle({1, 1, 1, 1});
    safeArea->ReInitialize();
    manager.MarkAsChanged();
    EXPECT_EQ(handler.lastInput().left, 0);  // the screen has no insets here
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
