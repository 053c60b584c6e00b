/*
 * Supplies localised texts to bindings, either by key alone or from the record of a DBResource
 * found among the parents. The plain sources compute the text on each read and only announce
 * changes, while the translator stores its text in PrepareData and serves that copy. Each
 * subscribes to the text change event while enabled, so a new language reaches the receivers.
 */
#include "binding/library/db_text_sources.h"

#include "app/db/db_resource.h"
#include "app/db/db_text.h"
#include "app/db/db_text_utils.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::binding {

using engine::Value;

void DataSourceLocalizedText::Describe(engine::TypeBuilder<DataSourceLocalizedText>& type) {
    type.Base<DataSource>()
        .Field("key", &DataSourceLocalizedText::key)
        .Property("localizedText", &DataSourceLocalizedText::localizedText);
}

Value DataSourceLocalizedText::localizedText() const {
    return Value(app::DBTextUtils::Localize(key));
}

void DataSourceLocalizedText::OnEnabled() {
    _textChanged = app::DBText::textChanged().Subscribe([this] { OnDataChanged(); });
}

void DataSourceDBResourceLocalizedText::Describe(engine::TypeBuilder<DataSourceDBResourceLocalizedText>& type) {
    type.Base<DataSourceLocalizedText>();
}

Value DataSourceDBResourceLocalizedText::localizedText() const {
    // Searched for on each read, so a move under another parent shows at the next read; the move
    // itself is not announced here.
    const auto* resource = sceneObject().GetComponentInParent<app::DBResource>(true);
    const auto item = resource ? resource->item() : nullptr;
    if (!item) return {};
    return Value(app::DBTextUtils::GetText(*item, key));
}

void DataTranslatorDBResourceLocalizedFormattedText::Describe(
    engine::TypeBuilder<DataTranslatorDBResourceLocalizedFormattedText>& type) {
    using T = DataTranslatorDBResourceLocalizedFormattedText;
    type.Base<DataTranslator>()
        .Field("_key", &T::_key)
        .Field("_argsProperties", &T::_argsProperties)
        .Property("localizedText", &T::localizedText);
}

bool DataTranslatorDBResourceLocalizedFormattedText::Init() {
    // Stored before the arguments are initialised, so the resource is known even when one of them
    // fails and Init returns false.
    _dbResourceComponent = sceneObject().GetComponentInParent<app::DBResource>(true);
    for (auto& argument : _argsProperties)
        if (!argument.Initialize<Value>(true)) return false;
    return _dbResourceComponent.isAlive();
}

void DataTranslatorDBResourceLocalizedFormattedText::GetDataSources(IDataSourceApplier& applier) {
    // Hands over the argument targets only; the resource is not among them, so a change of its
    // record does not by itself refresh the text.
    for (const auto& argument : _argsProperties) applier.ApplyDataSource(argument.GetTarget());
}

Value DataTranslatorDBResourceLocalizedFormattedText::ActualText() const {
    // The handle is checked again on each call because the component may have been destroyed since
    // Init.
    const auto* resource = _dbResourceComponent.TryGet();
    const auto item = resource ? resource->item() : nullptr;
    if (!item) return {};
    std::string text = app::DBTextUtils::GetText(*item, _key);
    // Without arguments the text skips formatting, so braces in it stay as written.
    if (_argsProperties.empty()) return Value(std::move(text));
    std::vector<Value> arguments;
    arguments.reserve(_argsProperties.size());
    for (const auto& argument : _argsProperties) arguments.push_back(argument.GetValue<Value>());
    return Value(engine::text::Format(text, std::span<const Value>(arguments)));
}

void DataTranslatorDBResourceLocalizedFormattedText::PrepareData(bool& changed) {
    Store(_localizedText, ActualText(), changed);
}

void DataTranslatorDBResourceLocalizedFormattedText::HandleEnable() {
    DataTranslator::HandleEnable();
    // The language is not one of the data sources, so its changes need this subscription to
    // rebuild the stored text.
    _textChanged = app::DBText::textChanged().Subscribe([this] { UpdateReceiver(); });
}

}  // namespace mv8k::binding
