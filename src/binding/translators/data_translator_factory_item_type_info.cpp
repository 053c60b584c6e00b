/*
 * Finds the factory record for the class of a bound value and repeats the search only when that
 * class differs from the last one seen.
 */
#include "binding/translators/data_translator_factory_item_type_info.h"

#include "engine/core/type_builder.h"
#include "server/data/types/factory_item_type_info.h"

namespace mv8k::binding {

void DataTranlatorFactoryItemTypeInfo::Describe(engine::TypeBuilder<DataTranlatorFactoryItemTypeInfo>& type) {
    type.Base<DataTranslator>()
        .Field("_sourceProperty", &DataTranlatorFactoryItemTypeInfo::_sourceProperty)
        .Property("typeInfo", &DataTranlatorFactoryItemTypeInfo::typeInfo);
}

void DataTranlatorFactoryItemTypeInfo::PrepareData(bool& changed) {
    const engine::Value value = _sourceProperty.GetValue<engine::Value>();
    const engine::Type* type = value.isNull() ? nullptr : value.type();
    // Another value of the same class ends here with the flag untouched. A null first value does
    // too, since _type starts as null.
    if (type == _type) return;
    _type = type;
    auto typeInfo = type ? server::FactoryUtils::FindTypeInfo(*type) : nullptr;
    Store(_typeInfo, std::move(typeInfo), changed);
}

}  // namespace mv8k::binding
