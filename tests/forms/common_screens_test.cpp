/*
 * Covers the shared screens opened through UIHelperUtils and UIHelperScreens: loading screens,
 * toasts, the transition screen, messages and errors, as well as focus in a scroll view and the
 * home button. UIHelperMap names the form for each screen; a test asks for the screen, steps
 * frames and then looks at the form the manager holds. Loading screens are counted per form, and
 * the server middleware moves the same count around a request. For the other screens the tests
 * mostly check when a callback runs and how often.
 */
#include <memory>
#include <string>

#include "app/components/app_component_registry.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text/text.h"
#include "forms/loading/form_state_controller.h"
#include "forms/loading/loading_screen_server_middleware.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_record.h"
#include "forms/screens/common_screen_view.h"
#include "forms/screens/go_home_button.h"
#include "forms/screens/ui_helper_map.h"
#include "forms/screens/ui_helper_utils.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using GUIFormManagerUtils::FindRecord;
using GUIFormManagerUtils::IsActiveForm;

class CommonScreensTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        BuildScreen();
        Step();
    }

    static std::shared_ptr<UIHelperMap> Map() { return UIHelperUtils::Map(); }
    static bool IsOpen(const std::shared_ptr<GUIFormInfo>& info) { return IsActiveForm(info.get()); }
    static GUIForm* Instance(const std::shared_ptr<GUIFormInfo>& info) {
        return GUIFormManagerUtils::FindFormInstance(info.get());
    }
    // Gives an empty string both for a form that is not open and for one without a text.
    static std::string TextOf(const std::shared_ptr<GUIFormInfo>& info) {
        GUIForm* form = Instance(info);
        auto* text = form ? form->sceneObject().GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // The form must already be open, so tests step at least one frame after a show before they
    // call this.
    static CommonScreenView& ViewOf(const std::shared_ptr<GUIFormInfo>& info) {
        GUIForm* form = Instance(info);
        engine::Check(form != nullptr, "the form is not open");
        return *form->sceneObject().GetComponent<CommonScreenView>();
    }
};

TEST_F(CommonScreensTest, LoadingScreensCountTheirShowsAndEachClosesOnItsOwnCount) {
    const auto see = Map()->loadingScreenFormInfo();
    const auto opaque = Map()->loadingOpaqueScreenInfo();
    UIHelperUtils::ShowLoadingScreen();
    UIHelperUtils::ShowLoadingScreen();
    UIHelperUtils::ShowOpaqueLoadingScreen();
    Step();
    EXPECT_TRUE(IsOpen(see));
    EXPECT_TRUE(IsOpen(opaque));
    UIHelperUtils::HideLoadingScreen();
    Step();
    EXPECT_TRUE(IsOpen(see)) << "one show is still counted";
    // The opaque screen has its own count, which goes from 1 to 0 here without touching the
    // other's.
    UIHelperUtils::HideOpaqueLoadingScreen();
    UIHelperUtils::HideLoadingScreen();
    Step(2);
    EXPECT_FALSE(IsOpen(see));
    EXPECT_FALSE(IsOpen(opaque));
}

TEST_F(CommonScreensTest, AnUnmatchedHideIsPaidBackByTheNextShow) {
    const auto see = Map()->loadingScreenFormInfo();
    // The hide takes the count to -1 and the show brings it back to 0, and a count of 0 opens
    // nothing.
    UIHelperUtils::HideLoadingScreen();
    UIHelperUtils::ShowLoadingScreen();
    Step();
    EXPECT_FALSE(IsOpen(see));
    EXPECT_EQ(UIHelperUtils::GetStateController(see).stateIndex(), 0);
}

TEST_F(CommonScreensTest, ResetForgetsTheCountsButLeavesTheScreenOpen) {
    const auto see = Map()->loadingScreenFormInfo();
    UIHelperUtils::ShowLoadingScreen();
    UIHelperUtils::ShowLoadingScreen();
    Step();
    // The count falls from 2 to 0 while the form stays. The next show and hide go to 1 and back to
    // 0, which closes it; with the old count they would end at 2 and leave it open.
    UIHelperUtils::Reset();
    EXPECT_TRUE(IsOpen(see));
    UIHelperUtils::ShowLoadingScreen();
    UIHelperUtils::HideLoadingScreen();
    Step(2);
    EXPECT_FALSE(IsOpen(see));
}

class FakeRequest : public server::IServerRequest {
public:
    server::ServerRequestOptions options;
    int32_t id() const override { return 1; }
    const server::ServerRequestOptions& requestOptions() const override { return options; }
    int32_t attemptCount() const override { return 1; }
    void Restart() override {}
    void Stop() override {}
    void ForceComplete() override {}
};

TEST_F(CommonScreensTest, TheMiddlewareCoversEveryAttemptThePlayerWaitsFor) {
    struct Case {
        bool custom, background, covered;
    };
    // Only the request that is neither custom nor background is covered. Reset makes every case
    // start from a count of 0.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "custom " << c.custom << " background " << c.background);
        UIHelperUtils::Reset();
        FakeRequest request;
        request.options.isCustomRequest = c.custom;
        request.options.isBackgroundRequest = c.background;
        LoadingScreenServerMiddleware middleware;
        int passed = 0;
        auto& counter = UIHelperUtils::GetStateController(Map()->loadingScreenFormInfo());
        // The first pair of calls goes with a game server response, the second with a simulator
        // response. For the covered case the count runs 1, 0, 1, 0; each call also passes control
        // on once, hence four.
        middleware.Before(request, false, [&] { ++passed; });
        EXPECT_EQ(counter.stateIndex(), c.covered ? 1 : 0);
        middleware.After(request, server::GameServerResponse{}, [&] { ++passed; });
        middleware.Before(request, [&] { ++passed; });
        EXPECT_EQ(counter.stateIndex(), c.covered ? 1 : 0);
        middleware.After(request, server::SimulatorResponse{}, [&] { ++passed; });
        EXPECT_EQ(counter.stateIndex(), 0);
        EXPECT_EQ(passed, 4) << "the chain is never held up";
        // Gives the screen time to close before the next case.
        Step(2);
    }
}

TEST_F(CommonScreensTest, ARepeatedToastIsOneFormShowingTheNewText) {
    const auto pill = Map()->shortInformMessageToastFormInfo();
    UIHelperUtils::ShowShortMessageToast("first");
    Step();
    GUIForm* first = Instance(pill);
    ASSERT_NE(first, nullptr);
    UIHelperUtils::ShowShortMessageToast("second");
    Step();
    // The second toast reuses the open form, so the instance is the same and the layer holds one
    // record.
    EXPECT_EQ(Instance(pill), first);
    EXPECT_EQ(TextOf(pill), "second");
    FormRecordList records;
    popup->GetRecords(records);
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(CommonScreensTest, TransitionCallbacksRunForEveryOutcome) {
    int hidden = 0;
    UIHelperUtils::HideTransitionScreen([&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "never opened: at once";

    int shown = 0;
    UIHelperUtils::ShowTransitionScreen([&] { ++shown; });
    EXPECT_EQ(shown, 0);
    Step(5);
    EXPECT_EQ(shown, 1);
    UIHelperUtils::ShowTransitionScreen([&] { ++shown; });
    EXPECT_EQ(shown, 2) << "already shown: at once";

    UIHelperUtils::HideTransitionScreen([&] { ++hidden; });
    UIHelperUtils::ShowTransitionScreen([&] { ++shown; });  // cancels the hide
    // The cancelled hide still runs its callback, so hidden goes from 1 to 2, and the show's own
    // callback takes shown from 2 to 3. A caller that waits for either is not left hanging.
    Step(6);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(shown, 3);
}

TEST_F(CommonScreensTest, AMessageClosesBeforeItsCallbackWhichMayOpenItAgain) {
    const auto note = Map()->messageScreenFormInfo();
    int confirmed = 0;
    bool closingWhenCalled = false;
    UIHelperUtils::ShowMessageScreen("CommonScreens@Missing", [&] {
        ++confirmed;
        // Read inside the callback, since the state soon changes again: no record, Hiding and None
        // all count as closing.
        const auto record = FindRecord(note.get());
        closingWhenCalled = !record || record->formState() == GUILayerFormState::Hiding ||
                            record->formState() == GUILayerFormState::None;
        // This opens the form from within its own close, so the closing must not take the new text
        // with it. Nobody confirms the second message, which keeps confirmed at 1.
        UIHelperUtils::ShowMessageScreen("again", [&] { ++confirmed; });
    });
    Step();
    EXPECT_EQ(TextOf(note), "CommonScreens@Missing") << "a text that is no key stands as it is";
    ViewOf(note).Confirm();
    EXPECT_TRUE(closingWhenCalled);
    Step(2);
    EXPECT_TRUE(IsOpen(note));
    EXPECT_EQ(TextOf(note), "again");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(CommonScreensTest, ASecondTapOnAClosingNoticeDoesNothing) {
    const auto note = Map()->messageScreenFormInfo();
    int confirmed = 0;
    UIHelperUtils::ShowMessageScreen("one", [&] { ++confirmed; });
    Step();
    CommonScreenView& view = ViewOf(note);
    // No frame passes between the taps, so the later two reach a view that is still closing.
    view.Confirm();
    view.Confirm();
    view.Back();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(CommonScreensTest, TheErrorScreenAnswersOncePerShowing) {
    const auto fault = Map()->gameErrorScreenInfo();
    std::vector<bool> answers;
    UIHelperScreens::ShowGameError("lost", [&](bool retry) { answers.push_back(retry); });
    Step();
    CommonScreenView& view = ViewOf(fault);
    // Resolve gives true, and once that answer is out this showing gives no other.
    view.Resolve();
    view.Resolve();  // a second tap on the closing screen
    EXPECT_EQ(answers, std::vector<bool>{true});

    UIHelperScreens::ShowGameError("lost again", [&](bool retry) { answers.push_back(retry); });
    Step(2);
    ViewOf(fault).Back();  // the back key cancels
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    // A null callback is allowed: Ignore then has nobody to tell, and the list stays at two.
    UIHelperScreens::ShowGameError("nobody listens", nullptr);
    Step(2);
    ViewOf(fault).Ignore();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(CommonScreensTest, TheErrorScreensCallbacksGiveOneAnswerWhicheverIsCalled) {
    std::vector<bool> answers;
    UIHelperScreens::ShowGameError("lost", [&](bool retry) { answers.push_back(retry); });
    Step();
    const auto args = ViewOf(Map()->gameErrorScreenInfo()).args();
    ASSERT_NE(args, nullptr);
    // Called straight from the arguments, past the view's own handling, so the callbacks
    // themselves must share the one answer: after the first resolve neither a repeat nor ignore
    // gets through.
    args->Get("resolveCallback").Call();
    args->Get("resolveCallback").Call();
    args->Get("ignoreCallback").Call();
    EXPECT_EQ(answers, std::vector<bool>{true}) << "a request is restarted once";
}

TEST_F(CommonScreensTest, CloseAllBaseFormsEmptiesTheBaseAndPopupLayers) {
    GUIFormManagerUtils::SimpleOpen(Info("Alpha"), true);
    UIHelperUtils::ShowMessageScreen("note", nullptr);
    Step(5);
    // Alpha is in the base layer and the message in the popup layer. No Step follows, so both must
    // have stopped being active when the call returns.
    UIHelperUtils::CloseAllBaseForms();
    EXPECT_FALSE(IsActiveForm(Info("Alpha").get()));
    EXPECT_FALSE(IsOpen(Map()->messageScreenFormInfo()));
}

// Both anchors are set to one point, so the size delta is the full size and the position is that
// of the pivot from the anchor.
engine::RectTransform& Rect(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                            glm::vec2 size, glm::vec2 position = glm::vec2(0)) {
    auto& rect = engine::SceneObject::Create<engine::RectTransform>(name, parent).transform();
    auto& r = static_cast<engine::RectTransform&>(rect);
    r.SetAnchorMin(anchor);
    r.SetAnchorMax(anchor);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
}

TEST_F(CommonScreensTest, FocusBringsTheElementsPointToTheSamePointOfTheViewport) {
    auto& view = Rect("View", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    auto& content = Rect("Content", &view, {0, 1}, {0, 1}, {300, 1000});
    // Anchored to the content's lower left corner, so its centre lies 700 above the bottom edge.
    auto& element = Rect("Element", &content, {0, 0}, {0.5f, 0.5f}, {100, 100}, {150, 700});
    auto& scroll = view.sceneObject().AddComponent<engine::ScrollRect>();
    scroll.viewport = engine::Handle<engine::RectTransform>(&view);
    scroll.content = engine::Handle<engine::RectTransform>(&content);
    Step();
    // The middle of the element goes to the middle of the view, 100 above its lower edge: 600 of
    // the 800 that can scroll.
    UIHelperUtils::FocusOnElement(element, true);
    // (700 - 0.5 * 200) / (1000 - 200); the content is narrower than the view, so x stays 0.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.75f, 1e-3f);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.0f, 1e-3f);

    auto& loose = Rect("Loose", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    UIHelperUtils::FocusOnElement(loose, true);  // no scroll view above: nothing happens
}

class HomeHandler : public app::AppObject, public IHomeButtonHandler {
public:
    explicit HomeHandler(bool handles) : handles(handles) {}
    bool GoHome() override {
        ++asked;
        return handles;
    }
    bool handles;
    int asked = 0;
};

TEST_F(CommonScreensTest, GoingHomeAsksTheHandlersInOrderUntilOneHandlesIt) {
    EXPECT_FALSE(GoHomeButton::HandleWithApp());
    auto first = std::make_shared<HomeHandler>(true);
    auto second = std::make_shared<HomeHandler>(true);
    app::AppComponentRegistry::AddComponent(first);
    app::AppComponentRegistry::AddComponent(second);
    // The order of registration decides: first says yes, so second is not asked.
    EXPECT_TRUE(GoHomeButton::HandleWithApp());
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(second->asked, 0);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
