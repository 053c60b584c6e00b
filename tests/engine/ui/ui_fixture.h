#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/core/time/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text/font.h"

namespace mv8k::engine {

// A screen of 1920x1080 with one overlay canvas (scaled for 1920x1080), a raycaster and an event system; the
// pointer is driven through Input as the platform would.
class UiTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        Camera::SetScreenSize({1920, 1080});
        _clock = std::make_shared<FakeClock>();
        Clock::Install(_clock);
        _canvasObject = &SceneObject::Create<RectTransform>("Canvas");
        _canvas = &_canvasObject->AddComponent<Canvas>();
        _canvasObject->AddComponent<CanvasScaler>();
        _canvasObject->AddComponent<GraphicRaycaster>();
        _events = &SceneObject::Create("EventSystem").AddComponent<EventSystem>();
        Frame();
    }
    void TearDown() override {
        SceneManager::Reset();
        ObjectStore::Reset();
        SceneGraph::Reset();
        CanvasUpdateRegistry::Reset();
        CanvasRenderer::Reset();
        RenderPipeline::Reset();
        Input::Reset();
        Clock::Reset();
    }

    RectTransform& canvasRect() { return _canvas->rectTransform(); }
    static RectTransform& Rt(const Component& component) { return dynamic_cast<RectTransform&>(component.transform()); }

    // A rect transform under `parent` (the canvas when null), placed by its anchors and size.
    RectTransform& Node(std::string name, RectTransform* parent = nullptr, glm::vec2 size = {100, 100},
                        glm::vec2 position = {0, 0}) {
        auto& object = SceneObject::Create<RectTransform>(std::move(name), parent ? parent : &canvasRect());
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    Image& Box(std::string name, RectTransform* parent, glm::vec2 size, glm::vec2 position, Color color) {
        auto& image = Node(std::move(name), parent, size, position).sceneObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // One frame: time passes, the canvases update, the event system reads the input (in its update), scroll
    // views step (in their late update), the canvases update again as before drawing.
    void Frame(float seconds = 1.0f / 60) {
        _clock->AdvanceSeconds(seconds);
        CanvasUpdateRegistry::Instance().PerformUpdate();
        SceneGraph::Instance().Update();
        SceneGraph::Instance().LateUpdate();
        CanvasUpdateRegistry::Instance().PerformUpdate();
        Input::Instance().BeginFrame();
    }
    // Screen pixels of a canvas point (canvas units from the lower left).
    glm::vec2 Screen(glm::vec2 canvasPoint) const { return canvasPoint * _canvas->scaleFactor(); }
    void Click(glm::vec2 screen) {
        Input::Instance().MoveMouse(screen);
        Frame();
        Input::Instance().PressMouse(0, screen);
        Frame();
        Input::Instance().ReleaseMouse(0, screen);
        Frame();
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps, bool release = true) {
        Input::Instance().MoveMouse(from);
        Frame();
        Input::Instance().PressMouse(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::Instance().MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        if (!release) return;
        Input::Instance().ReleaseMouse(0, to);
        Frame();
    }

    std::shared_ptr<FakeClock> _clock;
    SceneObject* _canvasObject = nullptr;
    Canvas* _canvas = nullptr;
    EventSystem* _events = nullptr;
    Subscriptions _subscriptions;
};

// The same, drawn: an offscreen window of 960x540, so the canvas draws its 1920x1080 layout at half size, and a
// camera clearing to a sky blue under it.
class UiPictureTest : public UiTest {
protected:
    void SetUp() override {
        std::string error;
        WindowSettings settings;
        settings.offscreen = true;
        settings.size = {960, 540};
        _window = Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        UiTest::SetUp();
        auto& eye = SceneObject::Create("eye").AddComponent<Camera>();
        eye.clearFlags = CameraClear::SolidColor;
        eye.backgroundColor = {0.45f, 0.6f, 0.75f, 1};
        _camera = &eye;
    }
    void TearDown() override {
        UiTest::TearDown();
        Font::Reset();
        _window.reset();
    }

    std::unique_ptr<Window> _window;
    Camera* _camera = nullptr;
};

}  // namespace mv8k::engine
