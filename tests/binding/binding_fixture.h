/*
 * Supplies the components, models and fixture that the binding tests share. Gauge is a plain
 * component to bind to, GaugeSource can also announce changes to receivers, and JournalModel
 * records its hooks. BindingFixture gives tests a controlled clock and helpers that build inactive
 * objects and bind to members by name.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/register_types.h"
#include "binding/core/data_translator.h"
#include "binding/core/item_model.h"
#include "binding/delegates/property_delegate.h"
#include "binding/register_types.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "engine/register_types.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"
#include "foundation/register_types.h"
#include "support/reflected_field.h"

namespace mv8k::binding {

using test::SetField;

// A component with one property of each kind that bindings carry, and a few methods and events.
class Gauge : public engine::SceneBehaviour {
public:
    float level = 0;
    int count = 0;
    bool on = false;
    std::string label;
    engine::Color tint{0, 0, 0, 0};
    glm::vec2 point{0};
    glm::vec3 place{0};
    engine::TimeSpan span;
    engine::Value any;
    // Both Ping versions write here under the name they are registered by, so PingWith(3) leaves
    // "Ping(3)".
    std::vector<std::string> calls;
    engine::Event<> pinged;
    engine::Event<int> counted;
    engine::Event<int, int> moved;

    float Level() const { return level; }
    // Computed from count and has no setter, so a binding can read it but has nothing to write to.
    int Doubled() const { return count * 2; }
    void Ping() { calls.push_back("Ping()"); }
    void PingWith(int times) { calls.push_back("Ping(" + std::to_string(times) + ")"); }
    int Twice(int value) { return value * 2; }
    std::string Name() const { return "gauge"; }
    static float Shared() { return 4.5f; }

    static void Describe(engine::TypeBuilder<Gauge>& type);
};

// A source with the same kinds of properties.
class GaugeSource : public DataSource {
public:
    float level = 0;
    bool on = false;
    int count = 0;
    // A plain field: writing it tells no receiver, so a test calls MarkAsChanged afterwards to
    // have the new state noticed.
    bool enabledSource = true;
    bool sourceEnabled() const override { return enabledSource; }

    static void Describe(engine::TypeBuilder<GaugeSource>& type);
};

// A model whose hooks write what they see into a journal.
class JournalModel : public ItemModel {
public:
    // May stay null; it is not owned and must outlive the model's last hook.
    std::vector<std::string>* journal = nullptr;
    static void Describe(engine::TypeBuilder<JournalModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override;
};

class BindingFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The clock moves before the loop runs, so a frame already sees its new time. The seconds are
    // per frame: Step(5) advances 5 * 0.02 = 0.1 s.
    void Step(int frames = 1, double seconds = 0.02) {
        for (int i = 0; i < frames; ++i) {
            clock->AdvanceSeconds(seconds);
            engine::EngineLoop::Instance().Step();
        }
    }

    // An inactive object, so that settings can be written before any hook runs.
    static engine::SceneObject& Inactive(std::string name = "Object", engine::Transform* parent = nullptr) {
        engine::SceneObject& object = engine::SceneObject::Create(std::move(name), parent);
        object.SetActive(false);
        return object;
    }
    // The member is a name registered in the target's Describe, such as "tint", not a C++
    // identifier checked by the compiler.
    static PropertyDelegate Bind(engine::EngineObject& target, std::string member) {
        return PropertyDelegate(engine::Handle<engine::EngineObject>(&target), std::move(member));
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> errors;
    std::vector<std::string> journal;
    engine::Log::Sink previousSink;
};

}  // namespace mv8k::binding
