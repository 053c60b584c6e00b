// The race screens on their one layer: the game screen at the start, the fail screen after a crash, the pause
// screen, the penalty over the bike, and the finish screen, with the clock bound into the game screen.
#include "app/db/db_list.h"
#include "engine/input/input.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "forms/layers/gui_default_layer.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_layer.h"
#include "race/manager/race_manager.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

// Builds the interface from a root, one layer and the form manager, with no window or canvas,
// since the tests look at which forms are open and not at pixels.
class RaceScreensTest : public testing_race::RaceRunTest {
protected:
    void SetUp() override {
        RaceRunTest::SetUp();
        engine::SceneManager::Instance().SetSceneBuilder(&testing_race::BuildLevelWithTrackPoints);
        engine::SceneGraph::Batch batch;
        auto& root = engine::SceneObject::Create<engine::RectTransform>("Interface");
        root.KeepAcrossScenes();
        auto& object = engine::SceneObject::Create<engine::RectTransform>("RaceLayer", &root.transform());
        layer = &object.AddComponent<forms::GUIDefaultLayer>();
        // Has to come before SetLayerInfo, as does adding the layer before the form manager that
        // works with it.
        layer->loadTemplateImmediate = true;
        layer->SetLayerInfo(app::DBList::GetItem<forms::GUILayerInfo>("RaceLayer").get());
        root.AddComponent<forms::GUIFormManager>();
    }
    // The names of the forms open on the race layer, in creation order.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        forms::FormRecordList records;
        layer->GetRecords(records);
        // A record may have no form instance yet, and a form may exist but be hidden. Both are
        // left out, so the result is what a player would see on the layer.
        for (const auto& record : records)
            if (forms::GUIForm* form = forms::GUIFormManagerUtils::FindFormInstance(layer, record->formInfo().get()))
                if (form->sceneObject().activeInHierarchy()) names.push_back(form->sceneObject().name());
        return names;
    }
    forms::GUIDefaultLayer* layer = nullptr;
};

// Follows one run through pause, resume, crash and continue, comparing the full list of open forms
// after these steps. A screen that stays open too long fails the test just as a missing one does.
TEST_F(RaceScreensTest, EachStepOfARunShowsItsScreenOnTheOneLayer) {
    mode->showFailScreen = true;
    mode->Start(mode->FirstParams());
    auto run = AwaitShownRun();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(Open(), std::vector<std::string>{"GameScreen"});

    // The clock ticks in the game screen once the start line is crossed.
    engine::Input::Instance().PressKey(engine::Key::Up);
    ASSERT_TRUE(RunUntil([&] { return run->raceTime() > 1; }, 10));
    // One more frame lets the text catch up with the clock before the two are compared.
    Step();
    auto* game = forms::GUIFormManagerUtils::FindFormInstance(
        layer, app::DBList::GetItem<forms::GUIFormInfo>("GameScreen").get());
    ASSERT_NE(game, nullptr);
    auto* timer = game->transform().Find("Timer/Text");
    ASSERT_NE(timer, nullptr);
    const std::string shown = timer->sceneObject().GetComponent<engine::Text>()->text();
    // The text is turned back into a number, so it must begin with one, as std::stof throws
    // otherwise. The tolerance leaves room for the digits cut off and for the text being slightly
    // behind the clock.
    EXPECT_NEAR(std::stof(shown), run->raceTime(), 0.03f) << shown;
    engine::Input::Instance().ReleaseKey(engine::Key::Up);

    run->PauseRace();
    // Forms open and close over some frames, so a few pass before the layer is looked at.
    Step(3);
    // The pause screen is added above the game screen and does not replace it. The fail screen
    // behaves the same way below.
    EXPECT_EQ(Open(), (std::vector<std::string>{"GameScreen", "PauseScreen"}));
    run->ResumeRace();
    Step(3);
    EXPECT_EQ(Open(), std::vector<std::string>{"GameScreen"});

    run->InvokeCrash();
    Step(3);
    EXPECT_EQ(Open(), (std::vector<std::string>{"GameScreen", "FailScreen"}));
    run->ContinueFromCheckpoint();
    auto next = AwaitShownRun(run);
    ASSERT_NE(next, run);
    EXPECT_EQ(Open(), std::vector<std::string>{"GameScreen"}) << "the new run clears the layer";
    // The penalty widget is a root object of the active scene and not a form on the layer, so
    // Open() can't see it and it is searched for by name.
    const auto widget = std::find_if(engine::SceneManager::Instance().activeScene().roots().begin(),
                                     engine::SceneManager::Instance().activeScene().roots().end(),
                                     [](engine::SceneObject* root) { return root->name() == "PenaltyTimeWidget"; });
    ASSERT_NE(widget, engine::SceneManager::Instance().activeScene().roots().end()) << "the penalty over the bike";
    // The widget has to stand at the place where the continued run puts the bike, at z = -4.
    EXPECT_NEAR((*widget)->transform().position().z, -4, 0.01f);
    // Slightly longer than the 3 s the penalty is shown, so that a frame more or less does not
    // decide the result.
    Run(3.2f);
    EXPECT_EQ(std::count_if(engine::SceneManager::Instance().activeScene().roots().begin(),
                            engine::SceneManager::Instance().activeScene().roots().end(),
                            [](engine::SceneObject* root) { return root->name() == "PenaltyTimeWidget"; }),
              0)
        << "gone after 3 s";
    // Messages about a missing IK point are tolerated. ADD_FAILURE does not stop the test, so the
    // remaining errors are listed together.
    for (const auto& error : errors)
        if (error.find("No IK point") == std::string::npos) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace mv8k::race
