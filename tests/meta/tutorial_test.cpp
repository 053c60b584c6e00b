/*
 * Runs a tutorial click step against a real button and overlay. A step is started for a list of
 * marker names, the overlay comes up while it waits, and taps go to the click filter, which either
 * swallows them or lets the step press the control and complete. The tests count presses and
 * completions apart, since a step can complete without a press. The button's marker must be
 * registered before a step begins, because a step that finds no control is consumed at once.
 */
#include <memory>

#include "engine/core/value.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event_data.h"
#include "forms/forms_fixture.h"
#include "forms/tutorial/ui_element_root.h"
#include "forms/tutorial/ui_screen_click_filter.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/tutorial/tutorial_actions.h"

namespace mv8k::meta {
namespace {

// The overlay's bench (a button under a see-through panel, the overlay above) with the button marked "Play".
class TutorialClickTest : public forms::testing_forms::FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Fixes the screen at 1280 by 720, which makes (640, 360) its centre, the point where the
        // tests expect the button.
        engine::Camera::SetScreenSize({1280, 720});
        bench = engine::SceneContent::Instantiate("templates/TutorialBench", nullptr);
        ASSERT_NE(bench, nullptr);
        play = &bench->transform().Find("Screen/Play")->sceneObject();
        play->AddComponent<forms::UIElementRoot>();
        auto& marker = play->AddComponent<forms::UIElementMarker>();
        test::SetField(
            marker, "_elementRoot",
            engine::ToValue(engine::Handle<forms::UIElementRoot>(play->GetComponent<forms::UIElementRoot>())));
        marker.SetMarker("Play");
        marker.SetEnabled(false);  // it registers on its root when enabled, now that it has one
        marker.SetEnabled(true);
        Step();
        clicks = play->GetComponent<engine::Button>()->onClick.Subscribe([this] { ++presses; });
        overlay = bench->transform().Find("Overlay")->sceneObject().GetComponent<engine::Canvas>();
        filter = bench->transform().Find("Overlay/Receiver")->sceneObject().GetComponent<forms::UIScreenClickFilter>();
    }

    // A started step for these markers; `consumed` counts its completions.
    std::shared_ptr<server::ActionJob> Begin(std::vector<std::string> markers, bool skipClick = false) {
        auto action = std::make_shared<TutorialUIClickActionDataItem>();
        action->markers = std::move(markers);
        action->skipClick = skipClick;
        auto job = TutorialUIClickActionController().Start(action);
        // The job keeps this callback, so capturing a shared pointer to the job would make it own
        // itself and never be freed; the weak one avoids the cycle.
        job->SubscribeCompleted([this, weak = std::weak_ptr<server::ActionJob>(job)] {
            ++consumed;
            if (auto done = weak.lock()) {
                EXPECT_EQ(done->result().consumeMethod, "consume");
            }
        });
        // Started only after the subscription: a step without its control completes during this
        // call, and that completion would otherwise go uncounted.
        job->Start();
        return job;
    }

    void Tap(glm::vec2 at) {
        Step();
        engine::PointerEventData data;
        data.position = at;
        // The tap is handed straight to the filter, not sent through the pointer events, so a
        // press of the button can only come from the step.
        filter->OnPointerClick(data);
    }

    static constexpr glm::vec2 centre{640, 360};
    engine::SceneObject* bench = nullptr;
    engine::SceneObject* play = nullptr;
    engine::Canvas* overlay = nullptr;
    forms::UIScreenClickFilter* filter = nullptr;
    engine::Subscription clicks;
    int presses = 0;
    int consumed = 0;
};

TEST_F(TutorialClickTest, TheMarkedControlAloneTakesTheTapWhichPressesItOnceAndCompletesTheStep) {
    auto job = Begin({"play"});  // markers match ignoring case
    EXPECT_TRUE(overlay->enabled());
    Tap({20, 20});
    EXPECT_EQ(consumed, 0) << "a tap beside the control is swallowed";
    Tap(centre);
    EXPECT_EQ(presses, 1) << "the overlay swallows the tap itself: the step's press is the only one";
    EXPECT_EQ(consumed, 1);
    EXPECT_FALSE(overlay->enabled());
}

TEST_F(TutorialClickTest, WithSkipClickTheTapOnlyMovesTheTutorialOn) {
    auto job = Begin({"Play"}, true);
    Tap(centre);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(consumed, 1);
}

TEST_F(TutorialClickTest, AStepWhoseControlIsOnNoScreenIsConsumedAtOnceWithAWarning) {
    // Play is on the bench and Garage is not. One missing marker is enough to give the step up,
    // and the warning names the whole list.
    auto job = Begin({"Play", "Garage"});
    EXPECT_EQ(consumed, 1);
    EXPECT_FALSE(overlay->enabled());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("No UI element with markers: Play, Garage"), std::string::npos) << logs[0];
}

TEST_F(TutorialClickTest, StoppingTheQueueTakesTheOverlayDownAndLeavesTheStepUndone) {
    auto job = Begin({"Play"});
    // Cancelling is not completing: the overlay goes down but the completion callback stays
    // silent, so `consumed` remains 0.
    std::dynamic_pointer_cast<foundation::ICancelableJob>(job)->Cancel();
    EXPECT_FALSE(overlay->enabled());
    // A tap where the control lies shows that the filter no longer serves the cancelled step.
    Tap(centre);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(consumed, 0);
}

}  // namespace
}  // namespace mv8k::meta
