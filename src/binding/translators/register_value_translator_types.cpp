/*
 * Registers the general value translators, with the enumerations and nested records their fields
 * use, in the engine's type registry. Helper types go in before the translator that owns them.
 * Most entries share one module constant, while a few pass a module string of their own that
 * matches their name prefix.
 */
#include "binding/library/input_field_filters.h"
#include "binding/register_feature_types.h"
#include "binding/translators/data_translator_timer_listener.h"
#include "binding/translators/value_translators.h"

namespace mv8k::binding {

void RegisterValueTranslatorTypes() {
    using namespace registration;
    auto& types = engine::Types();
    // The mode and then BoolState precede the formatter, which has a field of the first and a list
    // of the second.
    types.AddEnum<DataTranslatorBoolFormatter::Mode>("Velmora.Binding.DataTranslatorBoolFormatter.Mode", module)(
        "And", DataTranslatorBoolFormatter::Mode::And)("Or", DataTranslatorBoolFormatter::Mode::Or);
    types.Add<DataTranslatorBoolFormatter::BoolState>("Velmora.Binding.DataTranslatorBoolFormatter.BoolState", module);
    types.Add<DataTranslatorBoolFormatter>("Velmora.Binding.DataTranslatorBoolFormatter", module);
    types.Add<DataTranslatorIsEqual>("Velmora.Binding.DataTranslatorIsEqual", module);
    types.Add<DataTranslatorCheckPropertyType>("Velmora.Binding.DataTranslatorCheckPropertyType", module);
    // The module string and the name prefix are both written out here, so they have to be changed
    // together.
    types.Add<DataTranslatorCompare>("Velmora.IS.Binding.DataTranslatorCompare", "Velmora.IS.Binding");
    types.Add<DataTranslatorTextFormatter>("Velmora.Binding.DataTranslatorTextFormatter", module);
    // Each case mode is listed by name; a mode added to the enumeration is not registered until it
    // gets a pair here.
    types.AddEnum<DataTranslatorFormatToStyledText::CaseMode>(
        "Velmora.Binding.DataTranslatorFormatToStyledText.CaseMode", module)(
        "Default", DataTranslatorFormatToStyledText::CaseMode::Default)(
        "Upper", DataTranslatorFormatToStyledText::CaseMode::Upper)("Lower",
                                                                    DataTranslatorFormatToStyledText::CaseMode::Lower);
    types.Add<DataTranslatorFormatToStyledText>("Velmora.Binding.DataTranslatorFormatToStyledText", module);
    types.Add<DataTranslatorInverseLerpInt>("Velmora.Binding.DataTranslatorInverseLerpInt", module);
    types.Add<DataTranslatorComponentInStorage>("Velmora.Binding.DataTranslatorComponentInStorage", module);
    types.Add<DataTranslatorFirstNotNull>("Velmora.Extended.Binding.DataTranslatorFirstNotNull",
                                          "Velmora.Extended.Binding");
    types.Add<DataTranslatorToList>("Velmora.Binding.DataTranslatorToList", module);
    // Nested in the table translator in C++, but registered without the outer class in its name,
    // unlike BoolState above.
    types.Add<DataTranslatorPropertyTable::TablePropertyState>("Velmora.Binding.TablePropertyState", module);
    types.Add<DataTranslatorPropertyTable>("Velmora.Binding.DataTranslatorPropertyTable", module);
    types.Add<DataTranslatorTimerListener>("Velmora.Binding.DataTranslatorTimerListener", module);
}

}  // namespace mv8k::binding
