/*
 * Computes one colour from bound properties in four ways: through a scheme, by folding a list, by
 * folding with a fixed colour, or by picking from a list. Init sets up the property delegates,
 * GetDataSources passes on their targets, and PrepareData reads the current values. The blending
 * translators finish the colour there and keep it through StoreColor; the index translator keeps
 * only the index and looks the colour up on each read.
 */
#include "binding/translators/color_translators.h"

#include "binding/translators/color_blend_scheme.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding {

using engine::Color;

namespace {

// One fold step; a mode outside the enumeration gives white.
template <class Mode>
Color Fold(Color a, Color b, Mode mode) {
    switch (mode) {
        case Mode::Multiply: return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
        case Mode::Additive: return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
    return {1, 1, 1, 1};
}

// Leaves the stored colour alone when the new one is nearly equal: a single channel off by
// 0.000005 is ignored, one off by 0.00002 is stored. The flag is raised but never cleared here, so
// a change found earlier survives.
void StoreColor(Color& stored, Color color, bool& changed) {
    if (ColorsEqual(stored, color)) return;
    stored = color;
    changed = true;
}

}  // namespace

void DataTranslatorBlendColorWithScheme::Describe(engine::TypeBuilder<DataTranslatorBlendColorWithScheme>& type) {
    using T = DataTranslatorBlendColorWithScheme;
    type.Base<DataTranslator>()
        .Field("_blendScheme", &T::_blendScheme)
        .Field("_colorProperty", &T::_colorProperty)
        .Property("color", &T::color);
}

void DataTranslatorBlendColorWithScheme::PrepareData(bool& changed) {
    Color color = _colorProperty.GetValue<Color>();
    // A null pointer from either branch leaves the bound colour as it was read.
    if (const auto* scheme = _blendScheme.isNull() ? nullptr : _blendScheme.AsObject<IColorBlendScheme>())
        color = scheme->Blend(color);
    StoreColor(_color, color, changed);
}

void DataTranslatorBlendColors::Describe(engine::TypeBuilder<DataTranslatorBlendColors>& type) {
    using T = DataTranslatorBlendColors;
    type.Base<DataTranslator>()
        .Field("_blendMode", &T::_blendMode)
        .Field("_colorProperties", &T::_colorProperties)
        .Property("color", &T::color);
}

bool DataTranslatorBlendColors::Init() {
    for (auto& property : _colorProperties)
        if (!property.Initialize<Color>(true)) return false;
    return true;
}

void DataTranslatorBlendColors::GetDataSources(IDataSourceApplier& applier) {
    for (const auto& property : _colorProperties) applier.ApplyDataSource(property.GetTarget());
}

void DataTranslatorBlendColors::PrepareData(bool& changed) {
    // White survives only for an empty list. The first colour replaces it instead of being folded
    // in, because under Additive a white start would add 1 to every channel.
    Color color{1, 1, 1, 1};
    for (std::size_t i = 0; i < _colorProperties.size(); ++i) {
        const Color next = _colorProperties[i].GetValue<Color>();
        color = i == 0 ? next : Fold(color, next, _blendMode);
    }
    StoreColor(_color, color, changed);
}

void DataTranslatorSimpleBlendColor::Describe(engine::TypeBuilder<DataTranslatorSimpleBlendColor>& type) {
    using T = DataTranslatorSimpleBlendColor;
    type.Base<DataTranslator>()
        .Field("_blendMode", &T::_blendMode)
        .Field("_blendColor", &T::_blendColor)
        .Field("_colorProperty", &T::_colorProperty)
        .Property("color", &T::color);
}

void DataTranslatorSimpleBlendColor::PrepareData(bool& changed) {
    StoreColor(_color, Fold(_colorProperty.GetValue<Color>(), _blendColor, _blendMode), changed);
}

void DataTranslatorIndexToColor::Describe(engine::TypeBuilder<DataTranslatorIndexToColor>& type) {
    using T = DataTranslatorIndexToColor;
    type.Base<DataTranslator>()
        .Field("_sourceProperty", &T::_sourceProperty)
        .Field("_defaultColor", &T::_defaultColor)
        .Field("_colors", &T::_colors)
        .Property("color", &T::color);
}

Color DataTranslatorIndexToColor::color() const {
    // With three colours, indices 0 to 2 pick an entry while -1 and 3 give the default; an empty
    // list gives the default for every index.
    if (_index < 0 || _index >= static_cast<int>(_colors.size())) return _defaultColor;
    return _colors[static_cast<std::size_t>(_index)];
}

void DataTranslatorIndexToColor::PrepareData(bool& changed) {
    Store(_index, _sourceProperty.GetValue<int>(), changed);
}

}  // namespace mv8k::binding
