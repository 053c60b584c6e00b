/*
 * Resolves the class names stored in database records and searches those records by type key or by
 * class. The searches are linear, resolve names as they go and return the first match, so record
 * order decides between duplicates. Search by key accepts any class convertible to the base, while
 * search by class wants exactly that class.
 */
#include "server/data/types/factory_item_type_info.h"

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "foundation/reflection/reflection_utils.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::server {

namespace {
// Both sides are folded, so a stored "Sword" matches "SWORD".
bool KeyMatches(std::string_view stored, std::string_view key) {
    return CommonMetaUtils::FoldKey(stored) == CommonMetaUtils::FoldKey(key);
}
// A name that did not resolve arrives as null and fits no base, so the search moves on to the next
// record.
bool Fits(const engine::Type* type, const engine::Type& base) {
    return type && foundation::ReflectionUtils::CanConvert(type, base);
}
}  // namespace

const engine::Type* FactoryItemTypeInfo::GetItemType() const {
    return foundation::ReflectionUtils::DeserializeType(typeName);
}

void FactoryItemTypeInfo::Describe(engine::TypeBuilder<FactoryItemTypeInfo>& type) {
    type.Base<app::DBItem>().Field("key", &FactoryItemTypeInfo::key).Field("typeName", &FactoryItemTypeInfo::typeName);
}

const engine::Type* SerializableFactoryItemTypeInfo::GetSerializerType() const {
    return foundation::ReflectionUtils::DeserializeType(serializerTypeName);
}

void SerializableFactoryItemTypeInfo::Describe(engine::TypeBuilder<SerializableFactoryItemTypeInfo>& type) {
    type.Base<FactoryItemTypeInfo>().Field("serializerTypeName", &SerializableFactoryItemTypeInfo::serializerTypeName);
}

const engine::Type* SerializableType::GetItemType() const {
    return foundation::ReflectionUtils::DeserializeType(_typeName);
}

const engine::Type* SerializableType::GetSerializerType() const {
    return foundation::ReflectionUtils::DeserializeType(_serializerTypeName);
}

void SerializableType::Describe(engine::TypeBuilder<SerializableType>& type) {
    type.Field("_key", &SerializableType::_key)
        .Field("_typeName", &SerializableType::_typeName)
        .Field("_serializerTypeName", &SerializableType::_serializerTypeName);
}

const SerializableType* SerializableTypeListInfo::FindByBaseType(std::string_view key, const engine::Type& base) const {
    // The key is compared first, so class names are resolved only for entries whose key matches.
    // An entry with the right key but an unsuitable class does not end the search; a later one may
    // still match. Null entries are skipped.
    for (const auto& entry : _list)
        if (entry && KeyMatches(entry->_key, key) && Fits(entry->GetItemType(), base)) return entry.get();
    return nullptr;
}

const SerializableType* SerializableTypeListInfo::FindByInstanceType(const engine::Type& type) const {
    // Types are compared by address, which relies on one Type object per class. An unresolved name
    // gives null and so never equals the address of a real type.
    for (const auto& entry : _list)
        if (entry && entry->GetItemType() == &type) return entry.get();
    return nullptr;
}

void SerializableTypeListInfo::Describe(engine::TypeBuilder<SerializableTypeListInfo>& type) {
    type.Base<app::DBItem>().Field("_list", &SerializableTypeListInfo::_list);
}

std::shared_ptr<IFactoryItemTypeInfo> FactoryUtils::FindByBaseType(const engine::Type& base, std::string_view key) {
    // The record itself is returned, so callers share it with the database list.
    for (const auto& record : app::DBList::GetItems<IFactoryItemTypeInfo>())
        if (KeyMatches(record->typeKey(), key) && Fits(record->GetItemType(), base)) return record;
    return nullptr;
}

std::shared_ptr<IFactoryItemTypeInfo> FactoryUtils::FindTypeInfo(const engine::Type& type) {
    for (const auto& record : app::DBList::GetItems<IFactoryItemTypeInfo>())
        if (record->GetItemType() == &type) return record;
    return nullptr;
}

const SerializableType* SerializableTypeListUtils::FindByBaseType(const engine::Type& base, std::string_view key) {
    // Lists are searched in database order, and an earlier list wins over a later one. The result
    // points into an entry owned by its list, so it must not be kept beyond that entry's life.
    for (const auto& list : app::DBList::GetItems<SerializableTypeListInfo>())
        if (const auto* entry = list->FindByBaseType(key, base)) return entry;
    return nullptr;
}

const SerializableType* SerializableTypeListUtils::FindByInstanceType(const engine::Type& type) {
    for (const auto& list : app::DBList::GetItems<SerializableTypeListInfo>())
        if (const auto* entry = list->FindByInstanceType(type)) return entry;
    return nullptr;
}

}  // namespace mv8k::server
