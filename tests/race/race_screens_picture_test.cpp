// Pictures of the race screens over the test track at 1280x720, saved under build/shots/ to be looked at: the
// game screen with its tutorial hints, then riding, paused, crashed, continued with the penalty, and at the finish.
#include <filesystem>

#include <GLES3/gl3.h>

#include "app/db/db_list.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "forms/layers/gui_default_layer.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form_info.h"
#include "race/manager/race_manager.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

// Needs a window that can be opened, even though it is offscreen. The pictures are for a person to
// judge, so beyond the flow of the run the test checks just that they could be saved.
class RaceScreensPictureTest : public testing_race::RaceRunTest {
protected:
    void SetUp() override {
        RaceRunTest::SetUp();
        std::string error;
        engine::WindowSettings settings;
        // Offscreen still gives a GL context and a framebuffer to read back, without showing a
        // window on the desktop.
        settings.offscreen = true;
        settings.size = {1280, 720};
        _window = engine::Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        engine::SceneManager::Instance().SetSceneBuilder(&testing_race::BuildLevelWithTrackPoints);
        engine::SceneGraph::Batch batch;
        auto& root = engine::SceneObject::Create<engine::RectTransform>("Interface");
        // The run loads scenes of its own, so the interface has to outlive a scene change.
        root.KeepAcrossScenes();
        root.AddComponent<engine::Canvas>();
        // Halfway between matching the width and matching the height of the reference size.
        root.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
        auto& object = engine::SceneObject::Create<engine::RectTransform>("RaceLayer", &root.transform());
        auto& stretch = static_cast<engine::RectTransform&>(object.transform());
        // Anchors at opposite corners with no size delta make the layer fill its parent, whatever
        // size the canvas gets.
        stretch.SetAnchorMin({0, 0});
        stretch.SetAnchorMax({1, 1});
        stretch.SetSizeDelta({0, 0});
        auto& layer = object.AddComponent<forms::GUIDefaultLayer>();
        // Set before SetLayerInfo, so that the setting is in place when the layer learns which
        // layer it is.
        layer.loadTemplateImmediate = true;
        layer.SetLayerInfo(app::DBList::GetItem<forms::GUILayerInfo>("RaceLayer").get());
        root.AddComponent<forms::GUIFormManager>();
    }
    // The order is the reverse of SetUp: the render state goes while the window and its context
    // still exist, and the base fixture goes last.
    void TearDown() override {
        engine::RenderPipeline::Reset();
        engine::RenderSettings::Reset();
        _window.reset();
        RaceRunTest::TearDown();
    }
    // Draws one frame by hand and reads it back. The layout is brought up to date first, then the
    // scene is rendered and the interface over it, so swapping the two renders would hide the
    // screens behind the track.
    void Shoot(const std::string& name) {
        engine::CanvasUpdateRegistry::Instance().PerformUpdate();
        engine::RenderPipeline::Instance().Render();
        engine::CanvasRenderer::Instance().Render();
        const glm::ivec2 size = _window->drawableSize();
        auto& picture = engine::ObjectStore::Instance().New<engine::Texture>(size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Rows are packed without padding. At 1280 pixels and four bytes each, a row takes 5120
        // bytes and the picture 3,686,400, which the texture's buffer has to hold.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
        // Bytes 3, 7, 11 and so on are the alpha values. They are made opaque because blending can
        // leave other values in the framebuffer, which a viewer would show as see-through.
        for (std::size_t i = 3; i < picture.pixels().size(); i += 4) picture.pixels()[i] = 255;
        std::filesystem::create_directories("build/shots");
        EXPECT_TRUE(engine::ImageFile::SavePng(picture, "build/shots/race_" + name + ".png"));
        engine::ObjectStore::Instance().DestroyImmediate(picture);
    }

private:
    std::unique_ptr<engine::Window> _window;
};

// One run is taken through its screens in order, with a short wait before the shots so that the
// screens have time to appear.
TEST_F(RaceScreensPictureTest, GamePauseFailAndFinish) {
    mode->showFailScreen = true;
    auto params = mode->FirstParams();
    params->showTutorial = true;
    mode->Start(params);
    auto run = AwaitShownRun();
    ASSERT_NE(run, nullptr);
    Run(0.5f);
    Shoot("game_start");
    engine::Input::Instance().PressKey(engine::Key::Up);
    // Riding for more than two seconds on the clock brings the bike past the start, so the picture
    // shows it under way with the timer running.
    RunUntil([&] { return run->raceTime() > 2; }, 10);
    engine::Input::Instance().ReleaseKey(engine::Key::Up);
    Shoot("game_riding");
    run->PauseRace();
    Step(10);
    Shoot("pause");
    run->ResumeRace();
    run->InvokeCrash();
    Run(1);
    Shoot("fail");
    run->ContinueFromCheckpoint();
    // Continuing builds a new run. The old one is passed in so the wait can tell them apart, and
    // from here on the finish must be read from the new run.
    auto next = AwaitShownRun(run);
    ASSERT_NE(next, run);
    Run(0.5f);
    Shoot("continued");
    engine::Input::Instance().PressKey(engine::Key::Up);
    RunUntil([&] { return next->isFinished(); }, 20);
    engine::Input::Instance().ReleaseKey(engine::Key::Up);
    Run(0.5f);
    Shoot("finish");
}

}  // namespace
}  // namespace mv8k::race
