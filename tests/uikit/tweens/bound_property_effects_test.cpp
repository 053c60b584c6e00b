/*
 * Checks the effects that write a blended value into a named property of another object. Dial is
 * the target: it registers its members under string names, and Bind pairs the test's one dial with
 * such a name. A test sets a normalized time on a bound effect and reads the dial directly, while
 * a log sink collects warnings so that refused writes can be counted.
 */
#include <gtest/gtest.h>

#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "engine/scene/engine_fixture.h"
#include "engine/scene/scene_object.h"
#include "uikit/tweens/gui_effect_properties.h"

namespace mv8k::uikit {
namespace {

// What the effects write into.
class Dial : public engine::SceneBehaviour {
public:
    bool on = false;
    float level = 0;
    glm::vec2 point{0};
    glm::vec3 place{0};
    engine::Color tint{0, 0, 0, 0};
    // Counts calls to SetOn only; writes to the plain fields do not pass through here.
    int writes = 0;

    bool On() const { return on; }
    void SetOn(bool value) {
        on = value;
        ++writes;
    }
    float Level() const { return level; }

    // These strings are the names that Bind looks up. "readOnly" has a getter but no setter, so an
    // effect can find it yet cannot write it.
    static void Describe(engine::TypeBuilder<Dial>& type) {
        type.Base<engine::SceneBehaviour>()
            .Property("on", &Dial::On, &Dial::SetOn)
            .Field("level", &Dial::level)
            .Property("readOnly", &Dial::Level)
            .Field("point", &Dial::point)
            .Field("place", &Dial::place)
            .Field("tint", &Dial::tint);
    }
};

class BoundPropertyEffectsTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Types().Add<Dial>("Tests.Dial", "Tests");
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        dial = &engine::SceneObject::Create("dial").AddComponent<Dial>();
    }
    template <class T>
    T& Effect() {
        return engine::SceneObject::Create("effect").AddComponent<T>();
    }
    binding::PropertyDelegate Bind(const char* name) { return binding::PropertyDelegate(dial, name); }

    Dial* dial = nullptr;
    std::vector<std::string> warnings;
};

TEST_F(BoundPropertyEffectsTest, ABoolPropertyIsWrittenOnlyWhenItChanges) {
    auto& effect = Effect<GUIEffectBoolProperty>();
    effect.propertyDelegate = Bind("on");
    // The first three times give false, which the dial already holds, so nothing is written. 0.5
    // turns it on, so the threshold is inclusive, and 0.8 and 1 repeat true without a write.
    for (float t : {0.0f, 0.2f, 0.49f, 0.5f, 0.8f, 1.0f}) effect.SetNormalizedTime(t);
    EXPECT_TRUE(dial->on);
    EXPECT_EQ(dial->writes, 1);  // once, at the threshold
    effect.inverse = true;
    effect.SetNormalizedTime(0.6f);
    EXPECT_FALSE(dial->on);
    effect.inverse = false;
    effect.enabledFrom = 0;
    // The curve runs from -1 to 1: 0.25 gives -0.5, under enabledFrom, and 0.5 gives exactly 0,
    // which counts as on.
    effect.curve = engine::AnimationCurve::Linear(0, -1, 1, 1);
    effect.SetNormalizedTime(0.25f);  // the curve dips below 0
    EXPECT_FALSE(dial->on);
    effect.SetNormalizedTime(0.5f);
    EXPECT_TRUE(dial->on);
}

TEST_F(BoundPropertyEffectsTest, NumbersAndVectorsBlendUnclamped) {
    auto& lerp = Effect<GUIEffectLerpProperty>();
    lerp.propertyDelegate = Bind("level");
    lerp.from = 10;
    lerp.to = 20;
    // The curve ends above 1 and the blend follows it: 10 + (20 - 10) * 1.2 = 22.
    lerp.curve = engine::AnimationCurve::Linear(0, 0, 1, 1.2f);
    lerp.SetNormalizedTime(1);
    EXPECT_FLOAT_EQ(dial->level, 22);
    auto& two = Effect<GUIEffectVector2Property>();
    two.propertyDelegate = Bind("point");
    two.to = {10, 10};
    // A flat curve for y alone: x still reaches 5, half of 10.
    two.yCurve = engine::AnimationCurve::Constant(0, 1, 0);
    two.SetNormalizedTime(0.5f);
    EXPECT_EQ(dial->point, glm::vec2(5, 0));
    auto& three = Effect<GUIEffectVector3Property>();
    three.propertyDelegate = Bind("place");
    three.SetNormalizedTime(0.25f);
    EXPECT_EQ(dial->place, glm::vec3(0.25f));
    auto& colour = Effect<GUIEffectColorProperty>();
    colour.colorProperty = Bind("tint");
    colour.from = {1, 0, 0, 1};
    colour.to = {0, 0, 1, 1};
    colour.SetNormalizedTime(0.5f);
    EXPECT_EQ(dial->tint, (engine::Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(BoundPropertyEffectsTest, AMissingOrReadOnlyPropertyWarnsAndWritesNothing) {
    auto& missing = Effect<GUIEffectLerpProperty>();
    missing.propertyDelegate = Bind("nothing");
    missing.SetNormalizedTime(0.5f);
    auto& readOnly = Effect<GUIEffectLerpProperty>();
    readOnly.propertyDelegate = Bind("readOnly");
    readOnly.SetNormalizedTime(0.5f);
    // No delegate at all; with the unknown name and the missing setter this makes three warnings.
    auto& unset = Effect<GUIEffectBoolProperty>();
    unset.SetNormalizedTime(0.5f);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Not initialized"), 3);
    EXPECT_EQ(dial->level, 0);
}

}  // namespace
}  // namespace mv8k::uikit
