/*
 * Supplies bindings with formatted text, colours and localised strings. Both translators
 * initialise a source property, report its target as their data source and recompute their result
 * in PrepareData. The localised text source stores no result: it builds its key and looks the text
 * up on each read, and marks itself as changed when the texts change.
 */
#include "forms/print/print_translators.h"

#include "app/db/db_item.h"
#include "app/db/db_resource.h"
#include "app/db/db_text.h"
#include "app/db/db_text_utils.h"
#include "app/db/db_utils.h"
#include "binding/core/table_translator.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/print/text_format_info.h"

namespace mv8k::forms {

bool DataTranslatorTextFormat::Init() {
    // A missing format fails first, and the property is then left uninitialised.
    return _textFormat && _sourceProperty.Initialize<engine::Value>(true);
}

void DataTranslatorTextFormat::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataTranslatorTextFormat::PrepareData(bool& changed) {
    const TextFormatInfo* format = _textFormat.get();
    // Without a format the source is not read and the text becomes empty.
    std::string text =
        format ? format->ToString(binding::PropertyDelegateUtils::Get<engine::Value>(_sourceProperty)) : "";
    Store(_text, std::move(text), changed);
}

void DataTranslatorTextFormat::Describe(engine::TypeBuilder<DataTranslatorTextFormat>& type) {
    using T = DataTranslatorTextFormat;
    type.Base<binding::DataTranslator>()
        .Field("_textFormat", &T::_textFormat)
        .Field("_sourceProperty", &T::_sourceProperty)
        .Property("text", &T::text);
}

void ColorValue::Describe(engine::TypeBuilder<ColorValue>& type) {
    type.Field("key", &ColorValue::key).Field("color", &ColorValue::color);
}

bool ColorSetInfo::GetColor(std::string_view key, engine::Color& color) const {
    for (const auto& entry : _colors) {
        if (GUIFormArgUtils::IsSameKey(entry.key, key)) {
            color = entry.color;
            return true;
        }
    }
    // The output is written on a miss too, so callers with their own default must check the result
    // before using the colour.
    color = {1, 1, 1, 1};
    return false;
}

void ColorSetInfo::Describe(engine::TypeBuilder<ColorSetInfo>& type) {
    type.Field("_colors", &ColorSetInfo::_colors);
}

bool DataTranslatorDBItemColorSetValue::Init() {
    return _itemProperty.Initialize<engine::Value>(true);
}

void DataTranslatorDBItemColorSetValue::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_itemProperty.GetTarget());
}

void DataTranslatorDBItemColorSetValue::PrepareData(bool& changed) {
    // The default stays in place when the value is null or not a record, when the record has no
    // such set, or when the set lacks the key.
    engine::Color color = _defaultColor;
    const engine::Value value = binding::PropertyDelegateUtils::Get<engine::Value>(_itemProperty);
    if (auto item = value.isNull() ? nullptr : value.AsShared<app::IDBItem>()) {
        if (auto set = app::DBUtils::Load<ColorSetInfo>(item.get(), _setKey)) {
            // A separate variable is needed because GetColor writes white on a miss; passing
            // `color` directly would lose the configured default.
            engine::Color found;
            if (set->GetColor(_colorKey, found)) color = found;
        }
    }
    // An equal colour leaves `changed` as it came in, so this translator reports no change of its
    // own.
    if (binding::detail::SameValue(color, _color)) return;
    _color = color;
    changed = true;
}

void DataTranslatorDBItemColorSetValue::Describe(engine::TypeBuilder<DataTranslatorDBItemColorSetValue>& type) {
    using T = DataTranslatorDBItemColorSetValue;
    type.Base<binding::DataTranslator>()
        .Field("_itemProperty", &T::_itemProperty)
        .Field("_setKey", &T::_setKey)
        .Field("_colorKey", &T::_colorKey)
        .Field("_defaultColor", &T::_defaultColor)
        .Property("color", &T::color);
}

void UILocalizedTextRoot::Describe(engine::TypeBuilder<UILocalizedTextRoot>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_key", &UILocalizedTextRoot::_key)
        .Property("key", &UILocalizedTextRoot::key);
}

std::string UILocalizedTextDataSource::rootKey() const {
    // The searches run one after the other, so a text root wins even when a record resource is
    // nearer. A root with an empty key also wins and yields keys that begin with "@".
    if (const auto* root = sceneObject().GetComponentInParent<UILocalizedTextRoot>(true)) return root->key();
    if (const auto* resource = sceneObject().GetComponentInParent<app::DBResource>(true)) {
        const auto item = resource->item();
        // A resource without an item gives an empty root key; "DEFAULT" is used only when neither
        // component is found.
        return item ? item->name() : std::string();
    }
    return "DEFAULT";
}

std::string UILocalizedTextDataSource::localizedText() const {
    // With root key "Shop" and key "title" this looks up "Shop@title".
    return app::DBTextUtils::Localize(rootKey() + "@" + key);
}

void UILocalizedTextDataSource::OnEnabled() {
    // The callback captures this object, so the subscription is kept in a member and dropped on
    // disabling.
    _textChanged = app::DBText::textChanged().Subscribe([this] { MarkAsChanged(); });
}

void UILocalizedTextDataSource::Describe(engine::TypeBuilder<UILocalizedTextDataSource>& type) {
    type.Base<binding::DataSource>()
        .Field("key", &UILocalizedTextDataSource::key)
        .Property("localizedText", &UILocalizedTextDataSource::localizedText);
}

}  // namespace mv8k::forms
