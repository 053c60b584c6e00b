/*
 * Checks how forms follow the screen and how a back action finds its form. Screen changes are
 * gathered over a frame and reported at its end, and a perspective root is scaled to fill the
 * camera's view. Back handling picks a form by layer order, while a close button climbs from its
 * own place in the hierarchy to a form that can be closed.
 */
#include "engine/render/camera.h"
#include "forms/screen/gui_back_component.h"
#include "forms/screen/gui_close_root_form_button.h"
#include "forms/screen/perspective_camera_ui_root.h"
#include "forms/screen/screen_events.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;

using ScreenEventsTest = FormsTest;

TEST_F(ScreenEventsTest, ChangesArriveAtTheEndOfTheirFrameResolutionFirst) {
    engine::Camera::SetScreenSize({800, 600});
    engine::SceneObject::Create("Screen").AddComponent<ScreenEvents>();
    // Declared before the subscriptions, so it is destroyed after them; their callbacks write to
    // it.
    std::vector<std::string> seen;
    auto resolution = ScreenEvents::resolutionChanged().Subscribe([&](const ScreenEvents::ResolutionChangeData& d) {
        seen.push_back("resolution " + std::to_string(d.oldResolution.width) + ">" +
                       std::to_string(d.newResolution.width));
    });
    auto safeArea = ScreenEvents::safeAreaChanged().Subscribe([&](const ScreenEvents::SafeAreaChangeData& d) {
        seen.push_back("safe " + std::to_string(static_cast<int>(d.oldRect.height)) + ">" +
                       std::to_string(static_cast<int>(d.newRect.height)));
    });
    Step(2);
    EXPECT_TRUE(seen.empty());  // the first values are no change
    engine::Camera::SetScreenSize({1024, 600});
    Step();
    engine::Camera::SetScreenSize({1024, 700});
    Step();
    // Without a window the safe area is the whole screen, so it changes with the resolution, after it.
    EXPECT_THAT(seen, ElementsAre("resolution 800>1024", "safe 600>600", "resolution 1024>1024", "safe 600>700"));
}

using PerspectiveRootTest = FormsTest;

TEST_F(PerspectiveRootTest, TheScaleMatchesHalfTheViewHeightAtTheRootsDistance) {
    auto& cameraObject = engine::SceneObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& root = engine::SceneObject::Create("Root").transform();
    root.SetPosition({0, 0, 10});
    // Half the view height at distance 10 is 10 * tan(30°) = 5.7735, for a 60 degree field of
    // view. The factor 2 below doubles it to 11.547.
    EXPECT_NEAR(PerspectiveCameraUIRoot::GetRootScale(root, camera), 5.7735f, 1e-3f);
    PerspectiveCameraUIRoot::UpdateRootScale(root, camera, 2);
    EXPECT_NEAR(root.localScale().y, 11.547f, 1e-3f);
    camera.orthographic = true;
    // An orthographic view has the same height at any distance, so the scale is the camera's half
    // height, 5, and the root's z of 10 no longer counts.
    EXPECT_FLOAT_EQ(PerspectiveCameraUIRoot::GetRootScale(root, camera), 5);
    PerspectiveCameraUIRoot::UpdateRootRotation(root, camera);
    const glm::vec3 forward = root.forward();
    EXPECT_NEAR(forward.z, -1, 1e-5f);  // looking back at the camera
}

using BackTest = FormsTest;

// A back handler that counts.
class CountingBack : public engine::SceneBehaviour, public IBackButtonHandler {
public:
    int backs = 0;
    void Back() override { ++backs; }
};

TEST_F(BackTest, BackGoesToTheTopFormOfTheLastLayerWithALiveForm) {
    BuildScreen();
    // The component goes on the parent that holds both layers, since it has to choose between
    // them.
    auto& back = base->sceneObject().transform().parent()->sceneObject().AddComponent<GUIBackComponent>();
    GUIForm* alpha = nullptr;
    GUIForm* gamma = nullptr;
    // Gamma is opened before Alpha on purpose: Back must still reach Gamma, because the order of
    // the layers counts and not the order of opening.
    popup->OpenForm({Info("Gamma")}, [&](const OpenGUIFormResult& r) { gamma = r.form; });
    base->OpenForm({Info("Alpha")}, [&](const OpenGUIFormResult& r) { alpha = r.form; });
    Step(2);
    auto& alphaBack = alpha->sceneObject().AddComponent<CountingBack>();
    auto& gammaBack = gamma->sceneObject().AddComponent<CountingBack>();
    EXPECT_TRUE(back.HandleBack());
    EXPECT_EQ(gammaBack.backs, 1);
    EXPECT_EQ(alphaBack.backs, 0);

    // No Step follows, so a form told to close has to stop counting at once for the next Back to
    // fall through to Alpha.
    popup->CloseForm({popup->FindRecord(Info("Gamma").get())->id(), false}, nullptr);
    EXPECT_TRUE(back.HandleBack());
    EXPECT_EQ(alphaBack.backs, 1);
    base->CloseAllForms();
    EXPECT_FALSE(back.HandleBack());
}

TEST_F(BackTest, ACloseButtonClosesTheNearestFormThatCanBeClosed) {
    BuildScreen();
    GUIForm* alpha = nullptr;
    // The callback has run by the time OpenForm returns, which is why alpha is used with no Step
    // in between.
    popup->OpenForm({Info("Alpha")}, [&](const OpenGUIFormResult& r) { alpha = r.form; });
    // A button inside the nested form: that form has no closer, so the walk goes on to Alpha.
    auto* nested = alpha->transform().Find("Nested");
    ASSERT_NE(nested, nullptr);
    auto& button = engine::SceneObject::Create("Button", nested).AddComponent<GUICloseRootFormButton>();
    button.Back();
    EXPECT_EQ(popup->FindRecord(Info("Alpha").get())->formState(), GUILayerFormState::None);

    // With no form above it the button logs a message and does nothing else. The exact match on
    // logs also shows that the successful close before it logged nothing.
    auto& stray = engine::SceneObject::Create("Stray").AddComponent<GUICloseRootFormButton>();
    stray.Close();
    EXPECT_THAT(logs, ElementsAre("No root form that can be closed"));
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
