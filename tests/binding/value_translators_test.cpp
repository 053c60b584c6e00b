/*
 * Checks the translators, components that read one or more bound properties and offer a value
 * computed from them. The tests cover conditions, comparison, fractions, formatted and styled
 * text, the first present value, flat lists and a component lookup. Each translator is created
 * through Add, which configures it and then activates it, so the first result is ready when Add
 * returns. Later inputs reach it through MarkAsChanged on a source, or through ForceInit where the
 * test asks for a new reading itself.
 */
#include "binding/translators/value_translators.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding_fixture.h"
#include "engine/core/object_store.h"
#include "foundation/reflection/component_storage.h"

namespace mv8k::binding {
namespace {

using engine::SceneObject;
using engine::Value;

class ValueTranslatorsTest : public BindingFixture {
protected:
    // Creates a translator, lets the callback fill in its fields and only then activates the
    // object. The order matters: activation takes up the bindings, so fields set afterwards would
    // miss the first initialization.
    template <class T>
    T& Add(const std::function<void(T&)>& configure) {
        SceneObject& object = Inactive("Translator");
        T& translator = object.AddComponent<T>();
        configure(translator);
        object.SetActive(true);
        return translator;
    }

    GaugeSource& first = SceneObject::Create("First").AddComponent<GaugeSource>();
    GaugeSource& second = SceneObject::Create("Second").AddComponent<GaugeSource>();
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
};

TEST_F(ValueTranslatorsTest, BooleansOfSeveralConditions) {
    first.on = true;
    std::vector<DataTranslatorBoolFormatter::BoolState> states(2);
    states[0].property = Bind(first, "on");
    states[1].property = Bind(second, "on");
    auto& all = Add<DataTranslatorBoolFormatter>([&](auto& t) { SetField(t, "_states", states); });
    auto& any = Add<DataTranslatorBoolFormatter>([&](auto& t) {
        SetField(t, "_states", states);
        SetField(t, "_mode", DataTranslatorBoolFormatter::Mode::Or);
        SetField(t, "_inverse", true);
    });
    // One condition is true and the other false. The default mode And gives false, while Or gives
    // true, which the inversion turns into false.
    EXPECT_FALSE(all.value());
    EXPECT_FALSE(any.value()) << "Or gives true, inverted";
    // And asks that no condition is false, which holds for an empty list.
    auto& none = Add<DataTranslatorBoolFormatter>([&](auto&) {});
    EXPECT_TRUE(none.value()) << "no states under And";
}

TEST_F(ValueTranslatorsTest, EqualityComparisonAndFraction) {
    first.count = 3;
    second.count = 5;
    auto& equal = Add<DataTranslatorIsEqual>([&](auto& t) {
        SetField(t, "_properties", std::vector<PropertyDelegate>{Bind(first, "count"), Bind(second, "count")});
    });
    auto& compare = Add<DataTranslatorCompare>([&](auto& t) {
        SetField(t, "_firstProperty", Bind(first, "count"));
        SetField(t, "_secondProperty", Bind(second, "count"));
    });
    auto& lerp = Add<DataTranslatorInverseLerpInt>([&](auto& t) {
        SetField(t, "_currentValue", Bind(first, "count"));
        SetField(t, "_maxValue", Bind(second, "count"));
    });
    EXPECT_FALSE(equal.isEqual());
    EXPECT_TRUE(compare.isLess());
    EXPECT_FALSE(compare.isEqual() || compare.isGreater());
    // 3 of 5 is 0.6, and percent is the same fraction times 100.
    EXPECT_FLOAT_EQ(lerp.value(), 0.6f);
    EXPECT_FLOAT_EQ(lerp.percent(), 60.0f);
    first.count = 15;
    // The comparison and the fraction both read this source, so one notification updates the two
    // of them.
    first.MarkAsChanged();
    // 15 of 5 would be 3, but the fraction is limited to 1.
    EXPECT_EQ(lerp.value(), 1.0f);
    EXPECT_TRUE(compare.isGreater());
    second.count = 0;
    second.MarkAsChanged();
    // A maximum of 0 gives 0 instead of dividing 15 by it.
    EXPECT_EQ(lerp.value(), 0.0f);
}

TEST_F(ValueTranslatorsTest, AnAbsentFirstValueSortsFirst) {
    gauge.count = 1;
    ItemModel& model = SceneObject::Create("Model").AddComponent<ItemModel>();
    model.SetItem(Value(0));
    auto& compare = Add<DataTranslatorCompare>([&](auto& t) {
        SetField(t, "_firstProperty", Bind(gauge, "any"));
        SetField(t, "_secondProperty", Bind(model, "item"));
    });
    // The gauge's value is still none, and it ranks below the number 0 rather than equal to it,
    // although converting none to a number would give 0.
    EXPECT_TRUE(compare.isLess());
    gauge.any = Value("text");
    // The field was written directly, so the translator is made to initialize again and read it.
    compare.ForceInit();
    EXPECT_TRUE(compare.isGreater()) << "texts come after numbers";
}

TEST_F(ValueTranslatorsTest, TextsFormatsAndStyles) {
    first.count = 3;
    first.level = 2.5f;
    auto& text = Add<DataTranslatorTextFormatter>([&](auto& t) {
        // The second placeholder carries a number format with one decimal, which turns the level
        // into 2.5.
        SetField(t, "_format", std::string("{0} of {1:0.0}"));
        SetField(t, "_argsProperties", std::vector<PropertyDelegate>{Bind(first, "count"), Bind(first, "level")});
    });
    EXPECT_EQ(text.text(), "3 of 2.5");
    // A new format takes effect at once, with no change in the sources. It uses only the first
    // argument, and the spare second one does no harm.
    text.SetFormat("{0}!");
    EXPECT_EQ(text.text(), "3!");

    auto& styled = Add<DataTranslatorFormatToStyledText>([&](auto& t) {
        SetField(t, "_argProperty", Bind(first, "count"));
        SetField(t, "_bold", true);
        SetField(t, "_useColor", true);
        SetField(t, "_color", engine::Color{1, 0, 0, 1});
        SetField(t, "_caseMode", DataTranslatorFormatToStyledText::CaseMode::Upper);
    });
    // In upper case mode the tags come out in capitals together with the text. The colour is
    // written as red, green and blue, without its alpha.
    EXPECT_EQ(styled.text(), "<B><COLOR=#FF0000>3</COLOR></B>");
}

TEST_F(ValueTranslatorsTest, FirstPresentValueAndFlatLists) {
    ItemModel& model = SceneObject::Create("Model").AddComponent<ItemModel>();
    model.SetItem(Value(engine::ValueList{Value(1), Value(), Value(3)}));
    gauge.any = Value(&first.sceneObject());
    // Destroyed after the gauge took its handle, so the gauge's value is not none but refers to an
    // object that is gone. The fixture's first source lived on that object and must not be used in
    // the rest of this test.
    engine::ObjectStore::Instance().DestroyImmediate(first.sceneObject());
    gauge.label = "text";
    auto& firstNotNull = Add<DataTranslatorFirstNotNull>([&](auto& t) {
        SetField(t, "_properties", std::vector<PropertyDelegate>{Bind(gauge, "any"), Bind(gauge, "label")});
    });
    EXPECT_EQ(firstNotNull.value(), Value("text")) << "a destroyed object is no value";

    auto& list = Add<DataTranslatorToList>([&](auto& t) {
        SetField(t, "_properties", std::vector<PropertyDelegate>{Bind(model, "item"), Bind(gauge, "label")});
        SetField(t, "_excludeNull", true);
    });
    // A bound list contributes its elements and a single value contributes itself: {1, none, 3}
    // and the text give 1, 3 and the text, with the none left out by _excludeNull.
    EXPECT_EQ(list.list().AsList(), (engine::ValueList{Value(1), Value(3), Value("text")}));
}

TEST_F(ValueTranslatorsTest, AComponentFoundInAStorage) {
    GaugeSource& extra = SceneObject::Create("Extra").AddComponent<GaugeSource>();
    // The gauge comes first in the storage and is of another type, so the translator has to pass
    // over it to find the second entry.
    gauge.any = Value(std::make_shared<foundation::ComponentStorage<>>(
        std::vector<engine::Handle<engine::EngineObject>>{&gauge, &extra}));
    auto& found = Add<DataTranslatorComponentInStorage>([&](auto& t) {
        SetField(t, "_sourceProperty", Bind(gauge, "any"));
        // The type is named as it is registered with the engine, with its Tests prefix, and not by
        // its C++ name.
        SetField(t, "_componentTypeName", std::string("Tests.GaugeSource"));
    });
    EXPECT_EQ(found.component().TryGet(), &extra);
    EXPECT_TRUE(found.hasComponent());
}

}  // namespace
}  // namespace mv8k::binding
