/*
 * Covers how values become text and colour: number, percent, countdown and race time formats,
 * localized texts, and colour sets. Formats are called directly with a Value, while the colour
 * translator is bound to an item source and must follow its changes. Texts are put into DBText
 * first, under keys made of a name, an "@" and a suffix or title.
 */
#include "app/db/db_list.h"
#include "app/db/db_text.h"
#include "binding/core/item_model.h"
#include "binding/delegates/property_delegate.h"
#include "engine/assets/assets.h"
#include "forms/print/print_translators.h"
#include "forms/print/text_format_info.h"
#include "forms/status/app_status.h"
#include "forms_fixture.h"
#include "support/reflected_field.h"

namespace mv8k::forms::testing_forms {
namespace {

using PrintFormatTest = FormsTest;

TEST_F(PrintFormatTest, FormatsPrintNumbersTimesAndRaceTimes) {
    TextFormatInfo plain;
    plain.format = "{0}";
    // The factor sets how many steps a percent is cut into, and the rest is dropped, not rounded.
    // 0.4567 with factor 10 gives 456.7, cut to 456, hence 45.6%; with factor 1 it gives 45%, and
    // 0.999 stays at 99%.
    PercentTextFormatInfo percent;
    percent.format = "{0}%";
    TimeTextFormatInfo countdown;
    // The name is the first half of the text key: the days text is looked up as "Offer@Days".
    countdown.name = "Offer";
    app::DBText::SetText("Offer@Days", "{0} days");
    TimeMillisecondsTextFormatInfo race;

    struct Case {
        const TextFormatInfo* format;
        float roundFactor;
        engine::Value value;
        std::string text;
    };
    // The countdown uses the days text at exactly two days, but one second less prints as hours,
    // 47:59:59. Race times round to hundredths before splitting, so 59.999 carries over to
    // 01:00.00. They have no hours field: 3661 s is 61 minutes and 1 second, and prints as
    // 01:01.00. A negative time prints dashes.
    const std::vector<Case> cases = {
        {&plain, 1, engine::Value(45.6), "45.6"},
        {&plain, 1, engine::Value(), ""},
        {&percent, 10, engine::Value(0.4567), "45.6%"},
        {&percent, 1, engine::Value(0.4567), "45%"},
        {&percent, 1, engine::Value(0.999), "99%"},
        {&countdown, 1, engine::Value(2 * 86400.0), "2 days"},
        {&countdown, 1, engine::Value(86400.0 + 23 * 3600 + 59 * 60 + 59), "47:59:59"},
        {&countdown, 1, engine::Value(65), "00:01:05"},
        {&race, 1, engine::Value(65.4321), "01:05.43"},
        {&race, 1, engine::Value(-1), "---"},
        {&race, 1, engine::Value(3661.0), "01:01.00"},
        {&race, 1, engine::Value(12.996), "00:13.00"},
        {&race, 1, engine::Value(59.999), "01:00.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // All percent cases share one format object through a pointer, so the factor has to be set
        // anew before each case.
        percent.roundFactor = c.roundFactor;
        EXPECT_EQ(c.format->ToString(c.value), c.text);
    }
}

TEST_F(PrintFormatTest, NumbersPrintWithADecimalPointAfterTheCultureIsFixed) {
    FixCultureRuntime::FixCulture();
    TextFormatInfo plain;
    plain.format = "{0:0.0}";
    EXPECT_EQ(plain.ToString(engine::Value(45.6f)), "45.6");
}

TEST_F(PrintFormatTest, ColourSetsFindKeysInAnyCase) {
    ColorSetInfo set;
    set._colors.push_back({});
    set._colors.back().key = "Gold";
    set._colors.back().color = {1, 0.8f, 0, 1};
    engine::Color color;
    EXPECT_TRUE(set.GetColor("gOLD", color));
    EXPECT_EQ(color, (engine::Color{1, 0.8f, 0, 1}));
    EXPECT_FALSE(set.GetColor("Silver", color));
    // A failed lookup overwrites the gold left from the call before with white.
    EXPECT_EQ(color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(PrintFormatTest, ATextUnderNoRootUsesTheDefaultKey) {
    auto& root = engine::SceneObject::Create("Root");
    auto& child = engine::SceneObject::Create("Child", &root.transform());
    auto& text = child.AddComponent<UILocalizedTextDataSource>();
    text.key = "Title";
    app::DBText::SetText("DEFAULT@Title", "Welcome");
    EXPECT_EQ(text.localizedText(), "Welcome");
}

TEST_F(PrintFormatTest, ARecordsColourSetGivesTheColourOfItsKey) {
    auto& source = engine::SceneObject::Create("Source").AddComponent<binding::ItemModel>();
    auto& translator = source.sceneObject().AddComponent<DataTranslatorDBItemColorSetValue>();
    SetField(translator, "_itemProperty",
             binding::PropertyDelegate(engine::Handle<engine::EngineObject>(&source), "item"));
    SetField(translator, "_colorKey", engine::Value("gold"));
    // Runs after both fields are written, so that the translator starts with its property and key
    // in place.
    translator.ForceInit();
    // Wrapped as a pointer to the IDBItem base and not to GUIFormInfo.
    source.SetItem(engine::Value(std::static_pointer_cast<app::IDBItem>(app::DBList::GetItem<GUIFormInfo>("Alpha"))));
    EXPECT_EQ(translator.color(), (engine::Color{1, 0.8f, 0, 1}));
    source.SetItem(engine::Value(std::static_pointer_cast<app::IDBItem>(app::DBList::GetItem<GUIFormInfo>("Beta"))));
    EXPECT_EQ(translator.color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(PrintFormatTest, AFormatIsADataAssetOfItsOwnClass) {
    const auto format = engine::Assets::Load<TextFormatInfo>("formats/OfferTime");
    ASSERT_NE(format, nullptr);
    // The test never sets a name, so the "OfferTime" in this key has to come from the asset. The
    // days text also proves that the loaded object is a time format, although it was requested as
    // the base class.
    app::DBText::SetText("OfferTime@Days", "{0} days left");
    EXPECT_EQ(format->ToString(engine::Value(3 * 86400.0 + 5)), "3 days left");
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
