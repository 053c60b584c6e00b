/*
 * Enters the colour schemes, the colour translators and their enumerations in the engine's type
 * registry. Names are given as strings, so renaming a C++ type or enumerator does not change its
 * registered name. Enumerations and nested records are added ahead of the classes whose fields use
 * them, and the scheme interface ahead of its implementations.
 */
#include "binding/register_feature_types.h"
#include "binding/translators/color_blend_scheme.h"
#include "binding/translators/color_translators.h"
#include "foundation/collections/lazy_sequence.h"

namespace mv8k::binding {

void RegisterColorTypes() {
    using namespace registration;
    auto& types = engine::Types();
    using Scheme = CustomizableColorBlendScheme;
    types.Add<IColorBlendScheme>("Velmora.Binding.IColorBlendScheme", module);
    types.Add<ColorBlendScheme>("Velmora.Binding.ColorBlendScheme", module);
    // Each further call adds one pair of name and value. An operation added to the enumeration
    // needs its own pair here to be registered by name.
    types.AddEnum<Scheme::ColorBlendOperation>("Velmora.Binding.CustomizableColorBlendScheme.ColorBlendOperation",
                                               module)("None", Scheme::ColorBlendOperation::None)(
        "Multiply", Scheme::ColorBlendOperation::Multiply)("Additive", Scheme::ColorBlendOperation::Additive)(
        "Subtraction", Scheme::ColorBlendOperation::Subtraction)("LimitMax", Scheme::ColorBlendOperation::LimitMax)(
        "LimitMin", Scheme::ColorBlendOperation::LimitMin);
    types.AddEnum<Scheme::ColorSource>("Velmora.Binding.CustomizableColorBlendScheme.ColorSource", module)(
        "None", Scheme::ColorSource::None)("Step", Scheme::ColorSource::Step)("Current", Scheme::ColorSource::Current)(
        "Original", Scheme::ColorSource::Original);
    // Comes after the two enumerations its fields use and before the scheme that holds a list of
    // these steps.
    types.Add<Scheme::BlendStep>("Velmora.Binding.CustomizableColorBlendScheme.BlendStep", module);
    types.Add<Scheme>("Velmora.Binding.CustomizableColorBlendScheme", module);
    types.AddEnum<DataTranslatorBlendColors::BlendMode>("Velmora.Binding.DataTranslatorBlendColors.BlendMode", module)(
        "Multiply", DataTranslatorBlendColors::BlendMode::Multiply)("Additive",
                                                                    DataTranslatorBlendColors::BlendMode::Additive);
    // Both BlendMode enumerations have the same members but are distinct C++ types, so each is
    // registered under the name of its own translator.
    types.AddEnum<DataTranslatorSimpleBlendColor::BlendMode>("Velmora.Binding.DataTranslatorSimpleBlendColor.BlendMode",
                                                             module)(
        "Multiply", DataTranslatorSimpleBlendColor::BlendMode::Multiply)(
        "Additive", DataTranslatorSimpleBlendColor::BlendMode::Additive);
    types.Add<DataTranslatorBlendColorWithScheme>("Velmora.Binding.DataTranslatorBlendColorWithScheme", module);
    types.Add<DataTranslatorBlendColors>("Velmora.Binding.DataTranslatorBlendColors", module);
    types.Add<DataTranslatorSimpleBlendColor>("Velmora.Binding.DataTranslatorSimpleBlendColor", module);
    // Passes its own module string and a matching name prefix, unlike the other translators here,
    // although its C++ class lives in the same namespace as theirs.
    types.Add<DataTranslatorIndexToColor>("Velmora.Duels.Championship.DataTranslatorIndexToColor",
                                          "Velmora.Duels.Championship");
}

}  // namespace mv8k::binding
