/*
 * Gives the form tests a common base: stub components that record what they receive, and a fixture
 * that owns the fake clock, the captured logs and the pointers to the screen's layers. A test
 * usually builds the screen, opens forms with entries looked up by name, and calls Step to let
 * frames pass. Time moves only through Step, which makes durations exact multiples of 0.02 s.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/db/db_list.h"
#include "app/register_types.h"
#include "binding/register_types.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "engine/register_types.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "forms/layers/gui_default_layer.h"
#include "forms/layers/gui_simple_layer.h"
#include "forms/layers/gui_stack_layer.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_view.h"
#include "forms/register_types.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/json/hash.h"
#include "foundation/register_types.h"
#include "support/reflected_field.h"
#include "uikit/register_types.h"

namespace mv8k::forms::testing_forms {

using test::SetField;

// A view that counts what it receives and keeps a "scroll" value across a stack cover.
class TestView : public GUIView, public IGUIViewParamsHandler, public IGUIViewSavable {
public:
    int shows = 0;
    int hides = 0;
    // Set by a test before a cover, and overwritten on load, with -1 if nothing usable was saved.
    int scroll = 0;
    // Null until OnParams has been called, so tests check it before use.
    std::shared_ptr<GUIFormArgArray> params;

    void OnParams(const std::shared_ptr<GUIFormArgArray>& args) override;
    void OnLoadData(const std::shared_ptr<foundation::Hash>& data) override;
    void OnSaveData(const std::shared_ptr<foundation::Hash>& data) override;

    static void Describe(engine::TypeBuilder<TestView>& type);

protected:
    void OnShow() override;
    void OnHide() override;
};

// An appearance that needs `frames` frame updates unless immediate.
class TestAppearance : public engine::SceneBehaviour, public IFormAppearance {
public:
    int frames = 0;
    // Updates still to wait; 0 or less means ready.
    int left = 0;

    engine::SceneObject& appearanceObject() const override;
    bool isReady() const override { return left <= 0; }
    // Show and Hide both restart the full count, so a Hide halfway through a Show waits for all
    // frames again. With frames at 0 both are ready at once, even when not immediate.
    void Show(bool immediate) override { left = immediate ? 0 : frames; }
    void Hide(bool immediate) override { left = immediate ? 0 : frames; }
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<TestAppearance>& type);
};

// A method target that counts its calls.
class Counter : public engine::SceneBehaviour {
public:
    int count = 0;
    void Count() { ++count; }
    static void Describe(engine::TypeBuilder<Counter>& type);
};

// The fixture's database under tests/forms/fixtures and a screen with a manager and four layers: Base
// (default, asynchronous templates), Popup (default, synchronous), Stack and Simple.
class FormsTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it before using types, content or logs.
    void SetUp() override;
    void TearDown() override;

    // The clock moves before the loop runs, so each frame already sees its new time: Step(6)
    // covers 0.12 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->AdvanceSeconds(0.02);
            engine::EngineLoop::Instance().Step();
        }
    }

    // Looks the form up by its database name and returns it as the interface.
    static std::shared_ptr<IGUIFormInfo> Info(const std::string& name) {
        return app::DBList::GetItem<GUIFormInfo>(name);
    }
    static std::shared_ptr<GUILayerInfo> LayerInfo(const std::string& name) {
        return app::DBList::GetItem<GUILayerInfo>(name);
    }

    // The name serves twice, as the object's name and as the key of the layer's database entry, so
    // it must match an entry in the fixtures.
    template <class L>
    L& AddLayer(engine::Transform& parent, const std::string& name) {
        auto& object = engine::SceneObject::Create<engine::RectTransform>(name, &parent);
        auto& layer = object.AddComponent<L>();
        layer.SetLayerInfo(LayerInfo(name).get());
        return layer;
    }

    // The screen, built in one batch, so the manager finds its layers.
    GUIFormManager& BuildScreen();

    // A view of another type, or a handle that no longer resolves, becomes a null entry, so
    // positions still match the form's own order.
    static std::vector<TestView*> Views(GUIForm& form) {
        std::vector<TestView*> views;
        for (const auto& view : form.GetViews()) views.push_back(dynamic_cast<TestView*>(view.TryGet()));
        return views;
    }

    // Made with the fixture, installed by SetUp and advanced by Step.
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    // Messages of level Warning and above since SetUp, in order.
    std::vector<std::string> logs;
    // The layer pointers are set by BuildScreen and are null before it; they do not own the
    // layers.
    GUIDefaultLayer* base = nullptr;
    GUIDefaultLayer* popup = nullptr;
    GUIStackLayer* stack = nullptr;
    GUISimpleLayer* simple = nullptr;

private:
    // Lives from SetUp to TearDown, where it is released before the engine is reset.
    std::unique_ptr<engine::ContentErrors::Collector> _errors;
};

}  // namespace mv8k::forms::testing_forms
