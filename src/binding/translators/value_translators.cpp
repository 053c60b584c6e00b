/*
 * Derives single results from bound values: truth combinations, comparisons, formatted and styled
 * text, ratios, components, lists and table look-ups. Each translator initialises its delegates in
 * Init, and PrepareData then reads them and recomputes the result, mostly handing it to Store
 * along with the changed flag. Text translators can also be altered from outside through setters,
 * which ask for a receiver update. Several PrepareData methods stop reading as soon as the result
 * is decided, yet the source lists still cover every property.
 */
#include "binding/translators/value_translators.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "foundation/reflection/component_storage.h"
#include "foundation/reflection/reflection_utils.h"
#include "foundation/utils/color_utils.h"

namespace mv8k::binding {

using engine::Value;

namespace {

// Stops at the first property that fails, leaving the later ones untouched; an empty list
// succeeds.
bool InitializeAll(std::vector<PropertyDelegate>& properties) {
    for (auto& property : properties)
        if (!property.Initialize<Value>(true)) return false;
    return true;
}

void ApplyAll(const std::vector<PropertyDelegate>& properties, IDataSourceApplier& applier) {
    for (const auto& property : properties) applier.ApplyDataSource(property.GetTarget());
}

// None first; then the values' own order. Values without one (NaN, objects) compare as equal.
int Compare(const Value& first, const Value& second) {
    // Two nulls give 0, null against 5 gives -1, and 5 against null gives 1.
    if (first.isNull() || second.isNull()) return first.isNull() == second.isNull() ? 0 : first.isNull() ? -1 : 1;
    if (first.isNumber() && second.isNumber()) {
        // The doubles serve only to detect NaN. Two NaNs give 0 and a NaN sorts below a number:
        // NaN against 3 gives -1, 3 against NaN gives 1.
        const double a = first.AsFloat();
        const double b = second.AsFloat();
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) == std::isnan(b) ? 0 : std::isnan(a) ? -1 : 1;
    }
    // An unordered result is neither below nor above zero, so it falls through to 0.
    const auto order = first <=> second;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

void DataTranslatorBoolFormatter::BoolState::Describe(engine::TypeBuilder<BoolState>& type) {
    type.Field("inverse", &BoolState::inverse).Field("property", &BoolState::property);
}

void DataTranslatorBoolFormatter::Describe(engine::TypeBuilder<DataTranslatorBoolFormatter>& type) {
    using T = DataTranslatorBoolFormatter;
    type.Base<DataTranslator>()
        .Field("_states", &T::_states)
        .Field("_inverse", &T::_inverse)
        .Field("_mode", &T::_mode)
        .Property("value", &T::value);
}

bool DataTranslatorBoolFormatter::Init() {
    for (auto& state : _states)
        if (!state.property.Initialize<bool>(true)) return false;
    return true;
}

void DataTranslatorBoolFormatter::GetDataSources(IDataSourceApplier& applier) {
    for (const auto& state : _states) applier.ApplyDataSource(state.property.GetTarget());
}

void DataTranslatorBoolFormatter::PrepareData(bool& changed) {
    // Starts from the result that holds until one state contradicts it: true for And, false for
    // Or. With no states this start value is the outcome, before _inverse is applied.
    bool combined = _mode == Mode::And;
    for (auto& state : _states) {
        // The inner comparison flips the property when inverse is set. Under Or, a false property
        // with inverse set counts as true, differs from the false start and settles the result, so
        // later states are not read.
        if ((PropertyDelegateUtils::Get<bool>(state.property) != state.inverse) != combined) {
            combined = !combined;
            break;
        }
    }
    Store(_value, combined != _inverse, changed);
}

void DataTranslatorIsEqual::Describe(engine::TypeBuilder<DataTranslatorIsEqual>& type) {
    type.Base<DataTranslator>()
        .Field("_properties", &DataTranslatorIsEqual::_properties)
        .Property("isEqual", &DataTranslatorIsEqual::isEqual);
}

bool DataTranslatorIsEqual::Init() {
    return InitializeAll(_properties);
}

void DataTranslatorIsEqual::GetDataSources(IDataSourceApplier& applier) {
    ApplyAll(_properties, applier);
}

void DataTranslatorIsEqual::PrepareData(bool& changed) {
    // Stays true for an empty list and for a single property, as there is nothing to differ from.
    bool equal = true;
    if (!_properties.empty()) {
        const Value first = PropertyDelegateUtils::Get<Value>(_properties.front());
        // Every value is compared with the first one, and the loop condition ends the reading at
        // the first mismatch.
        for (std::size_t i = 1; i < _properties.size() && equal; ++i)
            equal = PropertyDelegateUtils::Get<Value>(_properties[i]) == first;
    }
    Store(_equal, equal, changed);
}

void DataTranslatorCheckPropertyType::Describe(engine::TypeBuilder<DataTranslatorCheckPropertyType>& type) {
    using T = DataTranslatorCheckPropertyType;
    type.Base<DataTranslator>()
        .Field("_property", &T::_property)
        .Field("_checkTypeName", &T::_checkTypeName)
        .Property("sameType", &T::sameType);
}

bool DataTranslatorCheckPropertyType::Init() {
    // The name is resolved once here and reused by each PrepareData. The property is initialised
    // even when no type was found, but Init then still fails.
    _checkType = foundation::ReflectionUtils::DeserializeType(_checkTypeName);
    return _property.Initialize<Value>(true) && _checkType;
}

void DataTranslatorCheckPropertyType::PrepareData(bool& changed) {
    const Value value = PropertyDelegateUtils::Get<Value>(_property);
    // The null test comes first so that type() is asked only of a real value. Types must be equal,
    // so a value of a derived class does not match.
    Store(_state, !value.isNull() && value.type() == _checkType, changed);
}

void DataTranslatorCompare::Describe(engine::TypeBuilder<DataTranslatorCompare>& type) {
    using T = DataTranslatorCompare;
    type.Base<DataTranslator>()
        .Field("_firstProperty", &T::_firstProperty)
        .Field("_secondProperty", &T::_secondProperty)
        .Property("isEqual", &T::isEqual)
        .Property("isLess", &T::isLess)
        .Property("isGreater", &T::isGreater);
}

bool DataTranslatorCompare::Init() {
    return _firstProperty.Initialize<Value>(true) && _secondProperty.Initialize<Value>(true);
}

void DataTranslatorCompare::GetDataSources(IDataSourceApplier& applier) {
    applier.ApplyDataSource(_firstProperty.GetTarget());
    applier.ApplyDataSource(_secondProperty.GetTarget());
}

void DataTranslatorCompare::PrepareData(bool& changed) {
    // The outcome is kept as one code, -1, 0 or 1. Values without an order give 0, the same as
    // equal ones.
    Store(
        _code,
        Compare(PropertyDelegateUtils::Get<Value>(_firstProperty), PropertyDelegateUtils::Get<Value>(_secondProperty)),
        changed);
}

// The format is registered with a setter and can be written by name, while the text has only a
// getter because it is computed.
void DataTranslatorTextFormatter::Describe(engine::TypeBuilder<DataTranslatorTextFormatter>& type) {
    using T = DataTranslatorTextFormatter;
    type.Base<DataTranslator>()
        .Field("_format", &T::_format)
        .Field("_argsProperties", &T::_argsProperties)
        .Property("text", &T::text)
        .Property("format", &T::format, &T::SetFormat);
}

// Asks for an update on every call, even when the new format equals the old one.
void DataTranslatorTextFormatter::SetFormat(std::string format) {
    _format = std::move(format);
    UpdateReceiver();
}

bool DataTranslatorTextFormatter::Init() {
    return InitializeAll(_argsProperties);
}

void DataTranslatorTextFormatter::GetDataSources(IDataSourceApplier& applier) {
    ApplyAll(_argsProperties, applier);
}

void DataTranslatorTextFormatter::PrepareData(bool& changed) {
    // The member list is reused between passes, and without this the arguments would pile up.
    // Order matters: the property at position 0 fills placeholder 0, and so on.
    _arguments.clear();
    for (auto& property : _argsProperties) _arguments.push_back(PropertyDelegateUtils::Get<Value>(property));
    Store(_text, engine::text::Format(_format, std::span<const Value>(_arguments)), changed);
}

void DataTranslatorFormatToStyledText::Describe(engine::TypeBuilder<DataTranslatorFormatToStyledText>& type) {
    using T = DataTranslatorFormatToStyledText;
    type.Base<DataTranslator>()
        .Field("_baseFormat", &T::_baseFormat)
        .Field("_argProperty", &T::_argProperty)
        .Field("_caseMode", &T::_caseMode)
        .Field("_bold", &T::_bold)
        .Field("_italic", &T::_italic)
        .Field("_useSize", &T::_useSize)
        .Field("_useColor", &T::_useColor)
        .Field("_size", &T::_size)
        .Field("_color", &T::_color)
        .Property("text", &T::text)
        .Property("format", &T::format)
        .Property("baseFormat", &T::baseFormat, &T::SetBaseFormat)
        .Property("color", &T::color, &T::SetColor);
}

// Opens bold, italic, size and colour in that order and closes them in reverse, so the tags nest
// properly. They wrap the base format rather than the finished text, which keeps the placeholder
// inside them.
std::string DataTranslatorFormatToStyledText::CreateFormat() const {
    std::string format;
    if (_bold) format += "<b>";
    if (_italic) format += "<i>";
    if (_useSize) format += fmt::format("<size={}>", _size);
    if (_useColor) format += fmt::format("<color=#{}>", foundation::ColorUtils::ColorToString(_color, false));
    format += _baseFormat;
    if (_useColor) format += "</color>";
    if (_useSize) format += "</size>";
    if (_italic) format += "</i>";
    if (_bold) format += "</b>";
    return format;
}

// Rebuilds the format after a setter has changed one of its parts. An identical result returns
// early, so setting the same colour again does not disturb the receivers.
void DataTranslatorFormatToStyledText::UpdateFormat() {
    std::string format = CreateFormat();
    if (format == _format) return;
    _format = std::move(format);
    UpdateReceiver();
}

void DataTranslatorFormatToStyledText::SetBaseFormat(std::string format) {
    // The field must be set first, because UpdateFormat builds the new format from it.
    _baseFormat = std::move(format);
    UpdateFormat();
}

void DataTranslatorFormatToStyledText::SetColor(engine::Color color) {
    _color = color;
    UpdateFormat();
}

bool DataTranslatorFormatToStyledText::Init() {
    // Fields registered in Describe are filled without going through the setters, so the format
    // has to be built here before PrepareData first uses it.
    _format = CreateFormat();
    return _argProperty.Initialize<Value>(true);
}

void DataTranslatorFormatToStyledText::PrepareData(bool& changed) {
    const Value argument = PropertyDelegateUtils::Get<Value>(_argProperty);
    // The span covers just this one value, so placeholder 0 is the only one with an argument.
    std::string text = engine::text::Format(_format, std::span<const Value>(&argument, 1));
    // Case is applied after formatting and therefore covers the argument, the literal text and the
    // tags alike. It works byte by byte, and the cast to unsigned char is needed because the C
    // functions are undefined for negative values other than EOF.
    if (_caseMode != CaseMode::Default) {
        const bool upper = _caseMode == CaseMode::Upper;
        for (char& c : text)
            c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                        : std::tolower(static_cast<unsigned char>(c)));
    }
    Store(_text, std::move(text), changed);
}

void DataTranslatorInverseLerpInt::Describe(engine::TypeBuilder<DataTranslatorInverseLerpInt>& type) {
    using T = DataTranslatorInverseLerpInt;
    type.Base<DataTranslator>()
        .Field("_currentValue", &T::_currentValue)
        .Field("_maxValue", &T::_maxValue)
        .Property("value", &T::value)
        .Property("percent", &T::percent);
}

bool DataTranslatorInverseLerpInt::Init() {
    return _currentValue.Initialize<int>(true) && _maxValue.Initialize<int>(true);
}

void DataTranslatorInverseLerpInt::GetDataSources(IDataSourceApplier& applier) {
    applier.ApplyDataSource(_currentValue.GetTarget());
    applier.ApplyDataSource(_maxValue.GetTarget());
}

void DataTranslatorInverseLerpInt::PrepareData(bool& changed) {
    // Converted before dividing, since integer division would turn 3 of 4 into 0 instead of 0.75.
    const auto current = static_cast<float>(PropertyDelegateUtils::Get<int>(_currentValue));
    const auto maximum = static_cast<float>(PropertyDelegateUtils::Get<int>(_maxValue));
    // A maximum of zero gives 0 rather than a division by zero. Other ratios are held between 0
    // and 1: 12 of 10 gives 1, and -2 of 10 gives 0.
    Store(_value, maximum == 0 ? 0.0f : std::clamp(current / maximum, 0.0f, 1.0f), changed);
}

void DataTranslatorComponentInStorage::Describe(engine::TypeBuilder<DataTranslatorComponentInStorage>& type) {
    using T = DataTranslatorComponentInStorage;
    type.Base<DataTranslator>()
        .Field("_sourceProperty", &T::_sourceProperty)
        .Field("_componentTypeName", &T::_componentTypeName)
        .Property("component", &T::component)
        .Property("hasComponent", &T::hasComponent);
}

bool DataTranslatorComponentInStorage::Init() {
    _componentType = foundation::ReflectionUtils::DeserializeType(_componentTypeName);
    // An unknown type name fails before the property is touched. PrepareData relies on this check
    // when it dereferences _componentType.
    return _componentType && _sourceProperty.Initialize<Value>(true);
}

void DataTranslatorComponentInStorage::PrepareData(bool& changed) {
    const Value source = PropertyDelegateUtils::Get<Value>(_sourceProperty);
    const auto* storage = source.AsObject<foundation::ComponentStorage<>>();
    // A source that yields no storage gives an empty handle, which replaces any component found
    // earlier.
    engine::Handle<engine::EngineObject> component = storage ? storage->Get(*_componentType) : nullptr;
    Store(_component, std::move(component), changed);
}

void DataTranslatorFirstNotNull::Describe(engine::TypeBuilder<DataTranslatorFirstNotNull>& type) {
    type.Base<DataTranslator>()
        .Field("_properties", &DataTranslatorFirstNotNull::_properties)
        .Property("value", &DataTranslatorFirstNotNull::value);
}

bool DataTranslatorFirstNotNull::Init() {
    return InitializeAll(_properties);
}

void DataTranslatorFirstNotNull::GetDataSources(IDataSourceApplier& applier) {
    ApplyAll(_properties, applier);
}

void DataTranslatorFirstNotNull::PrepareData(bool& changed) {
    // Remains null when every property is null or the list is empty, so an earlier value does not
    // linger.
    Value found;
    for (auto& property : _properties) {
        Value value = PropertyDelegateUtils::Get<Value>(property);
        // Earlier properties take precedence; those after the first value found are not read in
        // this pass.
        if (value.isNull()) continue;
        found = std::move(value);
        break;
    }
    Store(_value, std::move(found), changed);
}

void DataTranslatorToList::Describe(engine::TypeBuilder<DataTranslatorToList>& type) {
    type.Base<DataTranslator>()
        .Field("_properties", &DataTranslatorToList::_properties)
        .Field("_excludeNull", &DataTranslatorToList::_excludeNull)
        .Property("list", &DataTranslatorToList::list);
}

bool DataTranslatorToList::Init() {
    return InitializeAll(_properties);
}

void DataTranslatorToList::GetDataSources(IDataSourceApplier& applier) {
    ApplyAll(_properties, applier);
}

void DataTranslatorToList::PrepareData(bool& changed) {
    // Rebuilt in place, so the contents of the previous pass are gone once it is cleared.
    engine::ValueList& list = _list.MutableList();
    list.clear();
    for (auto& property : _properties) {
        const Value value = PropertyDelegateUtils::Get<Value>(property);
        // A list is spliced in one level deep, and anything else is added as a single entry: 1,
        // the list 2 and 3, and null become 1, 2, 3, null.
        if (value.kind() == Value::Kind::List)
            list.insert(list.end(), value.AsList().begin(), value.AsList().end());
        else
            list.push_back(value);
    }
    // Runs after the splicing, so nulls that came from inside a bound list are dropped as well.
    if (_excludeNull) std::erase_if(list, [](const Value& value) { return value.isNull(); });
    // Reported on every pass, as no old copy is left to compare with.
    changed = true;
}

void DataTranslatorPropertyTable::TablePropertyState::Describe(engine::TypeBuilder<TablePropertyState>& type) {
    type.Field("inverse", &TablePropertyState::inverse)
        .Field("property", &TablePropertyState::property)
        .Field("value", &TablePropertyState::value);
}

void DataTranslatorPropertyTable::Describe(engine::TypeBuilder<DataTranslatorPropertyTable>& type) {
    using T = DataTranslatorPropertyTable;
    type.Base<DataTranslator>()
        .Field("_defaultValue", &T::_defaultValue)
        .Field("_states", &T::_states)
        .Property("propertyValue", &T::propertyValue);
}

bool DataTranslatorPropertyTable::Init() {
    // Conditions are initialised first, then the row values, then the default value; one failure
    // makes the whole table fail.
    for (auto& state : _states)
        if (!state.property.Initialize<bool>(true)) return false;
    for (auto& state : _states)
        if (!state.value.Initialize<Value>(true)) return false;
    return _defaultValue.Initialize<Value>(true);
}

void DataTranslatorPropertyTable::GetDataSources(IDataSourceApplier& applier) {
    // Reports every row and not just the chosen one, because a change in another row's condition
    // can move the choice.
    for (const auto& state : _states) {
        applier.ApplyDataSource(state.value.GetTarget());
        applier.ApplyDataSource(state.property.GetTarget());
    }
    applier.ApplyDataSource(_defaultValue.GetTarget());
}

void DataTranslatorPropertyTable::PrepareData(bool& changed) {
    // Marks that no row matched, so defaultRow must never equal a valid row index; otherwise that
    // row would show the default value.
    int chosen = defaultRow;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        // Rows are tried from the top and the first match wins. A row with inverse set matches
        // when its property is false.
        if (PropertyDelegateUtils::Get<bool>(_states[i].property) != _states[i].inverse) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    // The row is stored as well as the value, so Store also sees a move between rows that hold
    // equal values.
    Store(_chosen, chosen, changed);
    // Bound by reference so the delegate itself is used, and only the chosen row's value is read.
    PropertyDelegate& property = chosen == defaultRow ? _defaultValue : _states[static_cast<std::size_t>(chosen)].value;
    Store(_propertyValue, PropertyDelegateUtils::Get<Value>(property), changed);
}

}  // namespace mv8k::binding
