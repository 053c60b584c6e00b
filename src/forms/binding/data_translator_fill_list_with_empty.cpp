/*
 * Rebuilds a padded copy of a bound collection on each update and computes a fingerprint of it
 * along the way. Every output element, real or placeholder, goes through one lambda that appends
 * it and mixes it into the running hash. The final hash goes to Store together with the previous
 * one, so no old output has to be kept for comparison.
 */
#include "forms/binding/data_translator_fill_list_with_empty.h"

#include <bit>

#include "engine/core/type_builder.h"
#include "foundation/utils/common_utils.h"

namespace mv8k::forms {

namespace {

// A placeholder: a new object with no content.
struct EmptyListElement {};

// A value's own hash for the fingerprint: plain values by content, objects by identity.
uint32_t HashOfValue(const engine::Value& value) {
    using Kind = engine::Value::Kind;
    switch (value.kind()) {
        case Kind::Bool: return foundation::detail::HashOf(value.AsBool());
        case Kind::Int: return foundation::detail::HashOf(value.AsInt());
        case Kind::Float: return foundation::detail::HashOf(value.AsFloat());
        case Kind::Text: return foundation::detail::HashOf(value.AsText());
        case Kind::Object: return foundation::detail::HashOf(reinterpret_cast<uintptr_t>(value.objectPointer()));
        // The remaining kinds are hashed through their text form; null does not get here, because
        // PrepareData skips the call for it.
        default: return foundation::detail::HashOf(value.ToString());
    }
}

}  // namespace

void DataTranslatorFillListWithEmpty::SetMinCount(int32_t count) {
    if (count == _minCount) return;
    _minCount = count;
    UpdateReceiver();
}

bool DataTranslatorFillListWithEmpty::Init() {
    return _listProperty.Initialize<engine::Value>(true);
}

void DataTranslatorFillListWithEmpty::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_listProperty.GetTarget());
}

void DataTranslatorFillListWithEmpty::PrepareData(bool& changed) {
    engine::ValueList& output = _list.MutableList();
    output.clear();
    const auto source = binding::PropertyDelegateUtils::Get<engine::Value>(_listProperty);
    static const engine::ValueList none;
    const engine::ValueList& collection = source.kind() == engine::Value::Kind::List ? source.AsList() : none;
    // Signed 64-bit arithmetic lets the result drop below zero: a minimum of 5 with 2 elements
    // gives 3 placeholders, while 7 elements give -2 and the padding loop does not run.
    const int64_t missing = static_cast<int64_t>(_minCount) - static_cast<int64_t>(collection.size());
    // Unsigned, because the multiplication below may overflow, and unsigned arithmetic wraps with
    // a defined result.
    uint32_t state = 0;
    const auto add = [&output, &state](engine::Value value) {
        output.push_back(std::move(value));
        // The size after the append is mixed in for each element, so even a null takes part in the
        // fingerprint.
        state = foundation::CommonUtils::MergeHashcode(state, static_cast<int32_t>(output.size()));
        if (!output.back().isNull()) state = state * 31u + HashOfValue(output.back()) + 16337u;
    };
    const auto pad = [&add, missing] {
        // Each slot gets its own object, and objects hash by identity, so a rebuild can yield a
        // new fingerprint although the source is unchanged.
        for (int64_t i = 0; i < missing; ++i) add(engine::Value(std::make_shared<EmptyListElement>()));
    };
    if (_insertAtStart) pad();
    for (const auto& element : collection) add(element);
    if (!_insertAtStart) pad();
    Store(_currentState, std::bit_cast<int32_t>(state), changed);
}

void DataTranslatorFillListWithEmpty::Describe(engine::TypeBuilder<DataTranslatorFillListWithEmpty>& type) {
    using T = DataTranslatorFillListWithEmpty;
    type.Base<binding::DataTranslator>()
        .Field("_listProperty", &T::_listProperty)
        .Field("_minCount", &T::_minCount)
        .Field("_insertAtStart", &T::_insertAtStart)
        .Property("minCount", &T::minCount, &T::SetMinCount)
        .Property("list", &T::list);
}

}  // namespace mv8k::forms
