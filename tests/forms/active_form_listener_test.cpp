/*
 * Checks which form a listener over two layers reports as the active screen, and how often it
 * reports a change. Listen builds the listener from a popup layer and the Base layer, then counts
 * its changed events; the tests open and close forms through the manager utilities and step frames
 * before they look. TearDown ends the listener before the fixture takes the screen down.
 */
#include "forms/tracking/active_form_listener.h"

#include "engine/render/camera.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

class ActiveFormListenerTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        BuildScreen();
        Step();
    }
    void Listen(std::shared_ptr<IGUIFormLayerInfo> popupLayer) {
        listener = std::make_unique<ActiveFormListener>(std::move(popupLayer), LayerInfo("Base"));
        listener->Construct();
        // Subscribed after Construct, so anything raised while the listener starts is not counted.
        _changed = listener->changed.Subscribe([this] { ++changes; });
    }
    void TearDown() override {
        if (listener) listener->Deconstruct();
        FormsTest::TearDown();
    }
    std::string Active() const { return listener->activeScreenInfo() ? listener->activeScreenInfo()->name() : ""; }

    std::unique_ptr<ActiveFormListener> listener;
    int changes = 0;

private:
    engine::Subscription _changed;
};

TEST_F(ActiveFormListenerTest, APopupCoversTheBaseScreenUntilItCloses) {
    Listen(LayerInfo("Popup"));
    GUIFormManagerUtils::SimpleOpen(Info("Beta"));
    Step(8);
    EXPECT_EQ(Active(), "Beta");
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));
    Step(3);
    EXPECT_EQ(Active(), "Gamma");
    GUIFormManagerUtils::SimpleClose(Info("Gamma"));
    Step(3);
    EXPECT_EQ(Active(), "Beta");
    // One change each for Beta, Gamma and the return to Beta.
    EXPECT_EQ(changes, 3);

    GUIFormManagerUtils::SimpleOpen(Info("Beta"));  // already shown: no new screen
    Step(8);
    // Emptying the base layer raises no change: the last screen stays active when no form takes
    // its place.
    base->CloseAllForms();
    Step(8);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Active(), "Beta");
}

TEST_F(ActiveFormListenerTest, TheFormOfTheDeepestCameraIsTheScreen) {
    Listen(LayerInfo("Popup"));
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));
    Step(3);
    GUIFormManagerUtils::FindFormInstance(Info("Gamma").get())->sceneObject().AddComponent<engine::Camera>().depth = 5;
    GUIFormManagerUtils::SimpleOpen(Info("Tip"));  // its show takes two frames
    // Depth 7 beats Gamma's 5, so Tip wins.
    GUIFormManagerUtils::FindFormInstance(Info("Tip").get())->sceneObject().AddComponent<engine::Camera>().depth = 7;
    Step(4);
    EXPECT_EQ(Active(), "Tip");
}

TEST_F(ActiveFormListenerTest, ALayerThatIsNotThereIsSkipped) {
    // With no popup layer Gamma is not looked at, so Beta is the answer though both are open.
    Listen(nullptr);
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));
    GUIFormManagerUtils::SimpleOpen(Info("Beta"));
    Step(8);
    EXPECT_EQ(Active(), "Beta");
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
