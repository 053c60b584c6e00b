/*
 * Implements the stub components and the life of the fixture that the form tests share. SetUp puts
 * a fake clock in place, registers the types from the engine upwards with the stubs last, and then
 * points content loading and logging at the test. TearDown takes the same state down, upper
 * modules before the engine. BuildScreen makes the four layers first and adds the manager to their
 * root at the end.
 */
#include "forms_fixture.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms::testing_forms {

// Keeps the shared array itself, not a copy, so tests see the object that the form handed over.
void TestView::OnParams(const std::shared_ptr<GUIFormArgArray>& args) {
    params = args;
}
void TestView::OnLoadData(const std::shared_ptr<foundation::Hash>& data) {
    const auto* value = data->Find("scroll");
    // A missing key and a value of another type both give -1, which differs from the initial 0, so
    // a test can tell a failed load from no load.
    scroll = value && value->TryGet<int32_t>() ? *value->TryGet<int32_t>() : -1;
}
void TestView::OnSaveData(const std::shared_ptr<foundation::Hash>& data) {
    // The key must match the one read in OnLoadData, or a saved value comes back as -1.
    data->Set("scroll", scroll);
}
void TestView::Describe(engine::TypeBuilder<TestView>& type) {
    type.Base<GUIView>().Base<IGUIViewParamsHandler>().Base<IGUIViewSavable>();
}
void TestView::OnShow() {
    ++shows;
}
void TestView::OnHide() {
    ++hides;
}

engine::SceneObject& TestAppearance::appearanceObject() const {
    return sceneObject();
}
void TestAppearance::OnUpdate() {
    // Stops at 0. With frames = 3 the appearance becomes ready in its third update after Show or
    // Hide.
    if (left > 0) --left;
}
void TestAppearance::Describe(engine::TypeBuilder<TestAppearance>& type) {
    // Registering the field makes it settable by name; the running count stays out of the
    // description.
    type.Base<engine::SceneBehaviour>().Base<IFormAppearance>().Field("frames", &TestAppearance::frames);
}

void Counter::Describe(engine::TypeBuilder<Counter>& type) {
    // Registered under its name so that a call bound by method name can reach it.
    type.Base<engine::SceneBehaviour>().Method("Count", &Counter::Count);
}

void FormsTest::SetUp() {
    // The clock goes in first, so that everything set up below already runs on fake time.
    engine::Clock::Install(clock);
    engine::RegisterTypes();
    foundation::RegisterTypes();
    app::RegisterTypes();
    binding::RegisterTypes();
    uikit::RegisterTypes();
    // Unqualified, this finds the function of the enclosing forms namespace, and so does
    // ResetState in TearDown.
    RegisterTypes();
    engine::Types().Add<TestView>("Test.TestView", "Test");
    engine::Types().Add<TestAppearance>("Test.TestAppearance", "Test");
    engine::Types().Add<Counter>("Test.Counter", "Test");
    engine::ContentFiles::SetRoot("tests/forms/fixtures");
    engine::SceneContent::Install();
    _errors = std::make_unique<engine::ContentErrors::Collector>();
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
        // Lower levels are dropped, so a test can demand that logs is empty while ordinary
        // messages still pass.
        if (level >= engine::LogLevel::Warning) logs.emplace_back(line);
    });
}

// Goes from the forms down to the engine, because each upper module builds on the ones below. The
// log sink captures this fixture, so it stays through the resets but must be replaced before the
// fixture is destroyed.
void FormsTest::TearDown() {
    ResetState();
    app::ResetState();
    foundation::ResetState();
    _errors.reset();
    engine::ResetEngine();
    engine::Log::SetSink({});
    engine::Log::Reset();
    engine::Clock::Reset();
}

GUIFormManager& FormsTest::BuildScreen() {
    // The batch closes when the function returns, which is after the manager has been added, so
    // the layers and the manager fall within one batch.
    engine::SceneGraph::Batch batch;
    auto& root = engine::SceneObject::Create<engine::RectTransform>("Interface");
    base = &AddLayer<GUIDefaultLayer>(root.transform(), "Base");
    popup = &AddLayer<GUIDefaultLayer>(root.transform(), "Popup");
    popup->loadTemplateImmediate = true;
    stack = &AddLayer<GUIStackLayer>(root.transform(), "Stack");
    stack->loadTemplateImmediate = true;
    simple = &AddLayer<GUISimpleLayer>(root.transform(), "Simple");
    return root.AddComponent<GUIFormManager>();
}

}  // namespace mv8k::forms::testing_forms
