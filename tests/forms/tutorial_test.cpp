#include <memory>

#include "app/components/app_component_registry.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "forms/screens/ui_button_async_call.h"
#include "forms/screens/ui_helper_utils.h"
#include "forms/tutorial/tutorial_ui_helper.h"
#include "forms/tutorial/ui_screen_click_filter.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

// A screen with a button under a see-through panel that takes clicks, and the overlay above both.
class TutorialTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        engine::Camera::SetScreenSize({1280, 720});  // other tests leave theirs behind
        bench = engine::SceneContent::Instantiate("templates/TutorialBench", nullptr);
        ASSERT_NE(bench, nullptr);
        Step();
        play = &Find("Screen/Play");
        button = play->GetComponent<engine::Button>();
        buttonClicks = button->onClick.Subscribe([this] { ++clicks; });
        overlay = Find("Overlay").GetComponent<engine::Canvas>();
        filter = Find("Overlay/Receiver").GetComponent<UIScreenClickFilter>();
    }

    engine::SceneObject& Find(const char* path) const { return bench->transform().Find(path)->sceneObject(); }

    void Tap(glm::vec2 at) {
        Step();
        engine::PointerEventData data;
        data.position = at;
        filter->OnPointerClick(data);
    }

    void Activate(bool skipClick) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&play->transform());
        UIHelperUtils::ActivateTutorialElement(rect, rect, skipClick, [this] {
            ++callbacks;
            idleInCallback = !overlay->enabled();
        });
    }

    static constexpr glm::vec2 centre{640, 360};  // the button's middle on the 1280 x 720 screen
    engine::SceneObject* bench = nullptr;
    engine::SceneObject* play = nullptr;
    engine::Button* button = nullptr;
    engine::Canvas* overlay = nullptr;
    UIScreenClickFilter* filter = nullptr;
    engine::Subscription buttonClicks;
    int clicks = 0;
    int callbacks = 0;
    bool idleInCallback = false;
};

TEST_F(TutorialTest, TheOverlayStartsIdle) {
    EXPECT_FALSE(overlay->enabled());
    EXPECT_EQ(app::AppComponentRegistry::Get<TutorialUIHelper>()->activeButton(), nullptr);
}

TEST_F(TutorialTest, ATapThroughCoverOnTheControlPressesItThenReportsOnceIdle) {
    Activate(false);
    EXPECT_TRUE(overlay->enabled());
    Tap({20, 20});
    EXPECT_EQ(callbacks, 0) << "a tap beside the control is swallowed";
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(idleInCallback);
    Tap(centre);
    EXPECT_EQ(clicks, 1) << "idle again: the white list is empty";
}

TEST_F(TutorialTest, WithSkipClickTheTapIsReportedButNotPassedOn) {
    Activate(true);
    Tap(centre + glm::vec2(60, 0));  // on the icon inside the button
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialTest, ClearingReturnsTheOverlayToIdleWithoutTheCallback) {
    Activate(false);
    UIHelperUtils::ClearTutorialElement();
    EXPECT_FALSE(overlay->enabled());
    Tap(centre);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TutorialTest, PressingFromCodeWaitsForTheButtonsAsynchronousCall) {
    int done = 0;
    UIHelperUtils::InvokeButtonClick(play, [&] { ++done; });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(done, 1);
    UIHelperUtils::InvokeButtonClick(&Find("Screen"), [&] { ++done; });
    EXPECT_EQ(done, 2) << "no button: only the callback";

    play->AddComponent<UIButtonAsyncCall>();  // bound to nothing: the call returns no job
    UIHelperUtils::InvokeButtonClick(play, [&] { ++done; });
    EXPECT_EQ(clicks, 1) << "the asynchronous call stands for the click listeners";
    EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
