/*
 * Checks how colours are blended, first by scheme steps alone and then by translators that read
 * them from bound Gauge properties. Private settings such as "_steps" and "_colorProperty" are
 * written by name through reflection, before the translator's object is activated. Gauge sends no
 * change notices of its own, so after a later edit the test calls UpdateReceiver itself.
 */
#include "binding/translators/color_translators.h"

#include <gtest/gtest.h>

#include "binding/translators/color_blend_scheme.h"
#include "binding_fixture.h"
#include "engine/core/fault.h"

namespace mv8k::binding {
namespace {

using engine::Color;
using engine::SceneObject;
using Scheme = CustomizableColorBlendScheme;
using Op = Scheme::ColorBlendOperation;
using Source = Scheme::ColorSource;

// Compares channel by channel with a tolerance of 1e-6, as products such as 0.6f * 0.5f need not
// be exact. The text says which case failed.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << what;
}

// The default colour is all zeros, for cases where the source is not Step and the step's own
// colour plays no part.
Scheme::BlendStep MakeStep(Op operation, Source source, float multiplier, Color color = {0, 0, 0, 0}) {
    Scheme::BlendStep step;
    step.enabled = true;
    step.operation = operation;
    step.colorSource = source;
    step.colorMultiplier = multiplier;
    step.color = color;
    return step;
}

// A scheme with a single step, so that its result shows that one operation. The member is found by
// its registered name and set from a reflected vector.
Scheme OneStep(const Scheme::BlendStep& step) {
    Scheme scheme;
    engine::TypeOf<Scheme>()->FindMember("_steps")->set(&scheme, engine::ToValue(std::vector{step}));
    return scheme;
}

class ColorTranslatorsTest : public BindingFixture {
protected:
    // Configures the translator while its object is inactive and activates it last, so the first
    // colour is computed from finished settings and can be read as soon as this returns.
    template <class T>
    T& Add(const std::function<void(T&)>& configure) {
        SceneObject& object = Inactive("Translator");
        T& translator = object.AddComponent<T>();
        configure(translator);
        object.SetActive(true);
        return translator;
    }
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
    Gauge& other = SceneObject::Create("Other").AddComponent<Gauge>();
};

TEST_F(ColorTranslatorsTest, SchemeStepsBlendTheRunningColour) {
    const Color white{1, 1, 1, 1};
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        const char* what;
        Scheme::BlendStep step;
        Color input, expected;
    };
    // Same step as the first case, but switched off: white stays white instead of turning grey.
    Scheme::BlendStep disabled = MakeStep(Op::Multiply, Source::Step, 1, grey);
    disabled.enabled = false;
    // LimitMax takes the smaller value per channel (green: 0.5 and 0.2 give 0.2), LimitMin the
    // larger. The additive case adds -0.5 times the input: red 0.8 - 0.4 = 0.4, alpha 1 - 0.5 =
    // 0.5. With None as source the colour is multiplied by zeros.
    const Case cases[] = {
        {"multiply by the step", MakeStep(Op::Multiply, Source::Step, 1, grey), white, grey},
        {"a disabled step", disabled, white, white},
        {"limit max", MakeStep(Op::LimitMax, Source::Step, 1, {1, 0.2f, 1, 1}), grey, {0.5f, 0.2f, 0.5f, 1}},
        {"limit min", MakeStep(Op::LimitMin, Source::Step, 1, {1, 0.2f, 1, 1}), grey, {1, 0.5f, 1, 1}},
        {"half the input off, alpha too",
         MakeStep(Op::Additive, Source::Original, -0.5f),
         {0.8f, 0.4f, 0, 1},
         {0.4f, 0.2f, 0, 0.5f}},
        {"nothing as source", MakeStep(Op::Multiply, Source::None, 1), white, {0, 0, 0, 0}},
        {"subtract the current", MakeStep(Op::Subtraction, Source::Current, 1), grey, {0, 0, 0, 0}},
        {"no operation", MakeStep(Op::None, Source::Step, 3, grey), white, white},
    };
    for (const Case& c : cases) ExpectColor(OneStep(c.step).Blend(c.input), c.expected, c.what);

    // The value 9 is cast in to get past the enum's names. First the operation is unknown, then
    // the source, with the other one valid, so each check is reached by itself.
    Scheme::BlendStep bad = MakeStep(static_cast<Op>(9), Source::Step, 1);
    EXPECT_THROW(Scheme::BlendColor(white, white, bad), engine::Fault);
    bad = MakeStep(Op::Multiply, static_cast<Source>(9), 1);
    EXPECT_THROW(Scheme::BlendColor(white, white, bad), engine::Fault);
}

TEST_F(ColorTranslatorsTest, FoldsOfBoundColours) {
    gauge.tint = {0.6f, 0, 0, 1};
    other.tint = {0.6f, 0, 0, 1};
    auto& none = Add<DataTranslatorBlendColors>([](auto&) {});
    ExpectColor(none.color(), {1, 1, 1, 1}, "no colours give white");
    auto& one = Add<DataTranslatorBlendColors>(
        [&](auto& t) { SetField(t, "_colorProperties", std::vector<PropertyDelegate>{Bind(gauge, "tint")}); });
    ExpectColor(one.color(), gauge.tint, "one colour is itself");
    auto& sum = Add<DataTranslatorBlendColors>([&](auto& t) {
        SetField(t, "_colorProperties", std::vector<PropertyDelegate>{Bind(gauge, "tint"), Bind(other, "tint")});
        // Red is 0.6 + 0.6 = 1.2 and alpha 1 + 1 = 2; values above 1 are kept.
        SetField(t, "_blendMode", DataTranslatorBlendColors::BlendMode::Additive);
    });
    ExpectColor(sum.color(), {1.2f, 0, 0, 2}, "sums are not clamped");
    auto& tinted = Add<DataTranslatorSimpleBlendColor>([&](auto& t) {
        SetField(t, "_colorProperty", Bind(gauge, "tint"));
        SetField(t, "_blendColor", Color{0.5f, 1, 1, 0.5f});
    });
    ExpectColor(tinted.color(), {0.3f, 0, 0, 0.5f}, "times the fixed colour");

    auto& plain =
        Add<DataTranslatorBlendColorWithScheme>([&](auto& t) { SetField(t, "_colorProperty", Bind(gauge, "tint")); });
    ExpectColor(plain.color(), gauge.tint, "no scheme leaves the colour");
    auto scheme = std::make_shared<Scheme>();
    // The first step halves red, 0.6 * 0.5 = 0.3, and the second adds 0.25 to green, which was 0;
    // alpha stays at 1.
    const std::vector<Scheme::BlendStep> steps{MakeStep(Op::Multiply, Source::Step, 1, {0.5f, 1, 1, 1}),
                                               MakeStep(Op::Additive, Source::Step, 1, {0, 0.25f, 0, 0})};
    ASSERT_TRUE(engine::TypeOf<Scheme>()->FindMember("_steps")->set(scheme.get(), engine::ToValue(steps)));
    auto& schemed = Add<DataTranslatorBlendColorWithScheme>([&](auto& t) {
        SetField(t, "_colorProperty", Bind(gauge, "tint"));
        SetField(t, "_blendScheme", engine::Value(scheme));
    });
    ExpectColor(schemed.color(), {0.3f, 0.25f, 0, 1}, "the steps in order");
}

TEST_F(ColorTranslatorsTest, ATinyMoveIsNoChangeAndAnIndexOutsideGivesTheDefault) {
    gauge.tint = {0.2f, 0.4f, 0.6f, 1};
    auto& tinted =
        Add<DataTranslatorSimpleBlendColor>([&](auto& t) { SetField(t, "_colorProperty", Bind(gauge, "tint")); });
    int updates = 0;
    auto subscription = tinted.receiverUpdated.Subscribe([&] { ++updates; });
    // The move is large enough to change the float but too small to count, so the translator keeps
    // exactly 0.2f. The move to 0.3 that follows is taken over.
    gauge.tint.r += 1e-6f;
    tinted.UpdateReceiver();
    EXPECT_EQ(tinted.color().r, 0.2f) << "a move below the threshold is kept out";
    gauge.tint.r = 0.3f;
    tinted.UpdateReceiver();
    EXPECT_FLOAT_EQ(tinted.color().r, 0.3f);

    const std::vector<Color> colors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    auto& indexed = Add<DataTranslatorIndexToColor>([&](auto& t) {
        SetField(t, "_sourceProperty", Bind(gauge, "count"));
        SetField(t, "_colors", colors);
        SetField(t, "_defaultColor", Color{0.5f, 0.5f, 0.5f, 1});
    });
    // 0 to 2 pick from the list; 3 is one past its end and -1 lies before it, and both fall back
    // to the default colour.
    for (int index : {0, 1, 2, 3, -1}) {
        gauge.count = index;
        indexed.UpdateReceiver();
        // The range test comes before the cast, because -1 as std::size_t would be a huge index.
        const Color expected =
            index >= 0 && index < 3 ? colors[static_cast<std::size_t>(index)] : Color{0.5f, 0.5f, 0.5f, 1};
        ExpectColor(indexed.color(), expected, "index " + std::to_string(index));
    }
}

}  // namespace
}  // namespace mv8k::binding
