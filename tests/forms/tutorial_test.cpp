/*
 * Runs the tutorial overlay on a real screen template. Activating an element enables the overlay
 * and lets taps through on that element alone; a tap there presses the button unless told to skip,
 * returns the overlay to idle and then reports. The last tests press a button from code, where an
 * attached asynchronous call takes the place of the click listeners and the callback waits for its
 * job. The fixture counts clicks and callbacks separately, so that a press and its report can be
 * told apart.
 */
#include <memory>

#include "app/components/app_component_registry.h"
#include "binding/delegates/message_delegate.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event_data.h"
#include "forms/screens/ui_button_async_call.h"
#include "forms/screens/ui_helper_utils.h"
#include "forms/tutorial/tutorial_highlight.h"
#include "forms/tutorial/tutorial_ui_helper.h"
#include "forms/tutorial/ui_screen_click_filter.h"
#include "forms_fixture.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::forms::testing_forms {
namespace {

// A job that completes when told; whoever starts it holds it.
class LaterJob : public foundation::AsyncJob<> {
public:
    void Finish() { OnCompleted(); }

protected:
    // Reports a successful start without completing, so the job stays running until Finish is
    // called.
    bool StartJob() override { return true; }
};

// Hands out a new job at each call and keeps only a weak link to the last one.
class JobSource : public engine::SceneBehaviour {
public:
    std::weak_ptr<LaterJob> last;
    // The local pointer ends with the call, which leaves the caller as the sole owner. If the
    // caller drops the job, last expires, and the final test relies on that.
    std::shared_ptr<foundation::IAsyncJob<>> Begin() {
        auto job = std::make_shared<LaterJob>();
        last = job;
        return job;
    }
    // Registers Begin under its name, by which the message delegate of the final test finds it.
    static void Describe(engine::TypeBuilder<JobSource>& type) {
        type.Base<engine::SceneBehaviour>().Method("Begin", &JobSource::Begin);
    }
};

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
        // Kept in a member so that the counting lasts as long as the fixture.
        buttonClicks = button->onClick.Subscribe([this] { ++clicks; });
        overlay = Find("Overlay").GetComponent<engine::Canvas>();
        filter = Find("Overlay/Receiver").GetComponent<UIScreenClickFilter>();
    }

    // The path must exist in the template, as the result is used without a check.
    engine::SceneObject& Find(const char* path) const { return bench->transform().Find(path)->sceneObject(); }

    // Steps first so that the filter sees the current layout, then calls the filter directly,
    // without going through the event system.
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
            // Noted inside the callback, because afterwards it could not be told whether the
            // overlay went idle before or after reporting.
            idleInCallback = !overlay->enabled();
        });
    }

    static constexpr glm::vec2 centre{640, 360};  // the button's middle on the 1280 x 720 screen
    // These pointers refer into the instantiated template and are not owned here; SetUp fills
    // them.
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
    // The point (700, 360) hits a child of the button, which must count as the button itself.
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

// The ring keeps its laid-out size round a control of that size or larger, and hugs a smaller one, so that a
// back button in the corner is ringed on the screen.
TEST_F(TutorialTest, TheHighlightCentresOnItsTargetAndShrinksOnlyForASmallOne) {
    auto* highlight = Find("Overlay/Highlight").GetComponent<RectTransformTutorialHighlight>();
    auto* ring = dynamic_cast<engine::RectTransform*>(&highlight->transform());
    // Back's middle is 76 from the left and top edges. The full ring of 248 would reach 124 out
    // from there and leave the screen, while the shrunk 136 reaches 68 and fits. Back comes twice,
    // around larger targets, to show that the size is worked out from the laid-out one each time
    // and not from the last result.
    const struct {
        const char* target;
        glm::vec2 position;  // from the screen's middle
        float size;
    } cases[] = {
        {"Screen/Back", {76 - 640, 360 - 76}, 136},
        {"Screen/Play", {0, 0}, 248},
        {"Screen/Glass", {0, 0}, 248},
        {"Screen/Back", {76 - 640, 360 - 76}, 136},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        highlight->SetTarget(Find(c.target));
        EXPECT_EQ(ring->anchoredPosition(), c.position);
        EXPECT_EQ(ring->rect().width, c.size);
        EXPECT_EQ(ring->rect().height, c.size);
    }
}

// The expected done count goes 1, 2, 3: a plain press, an object without a button, and a call that
// yields no job. In none of these is there anything to wait for, so the callback has run when
// InvokeButtonClick returns.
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

TEST_F(TutorialTest, ThePressedCallHoldsItsJobUntilItCompletes) {
    // The type has to be known to the registry before the delegate can look up Begin on it.
    engine::Types().Add<JobSource>("Test.JobSource", "Test");
    auto& source = play->AddComponent<JobSource>();
    auto& call = play->AddComponent<UIButtonAsyncCall>();
    SetField(call, "_message",
             engine::ToValue(binding::MessageDelegate(engine::Handle<engine::EngineObject>(&source), "Begin", 0)));
    int done = 0;
    UIHelperUtils::InvokeButtonClick(play, [&] { ++done; });
    EXPECT_EQ(done, 0);
    auto job = source.last.lock();
    ASSERT_NE(job, nullptr) << "nobody else holds the job while it runs";
    job->Finish();
    EXPECT_EQ(done, 1);
    // This test's own pointer must go first, or it would keep the job alive and hide whether the
    // call released it.
    job.reset();
    EXPECT_TRUE(source.last.expired()) << "the call lets go of its job once it completed";
    // The streamed logs.front() is evaluated only when the check fails, and then logs has an
    // entry.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
