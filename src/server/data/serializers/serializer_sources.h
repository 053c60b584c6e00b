/*
 * Turns database records into serializer descriptions that can be looked up by type key or by
 * class. Both sources ask their finder for a match and pass it to the same helper, which pairs the
 * key and class with a creator and a serializer. A lookup that finds nothing gives nullopt, so it
 * can be told apart from a record of the wrong kind, which is a Fault.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "engine/core/type.h"
#include "server/data/serializers/base_serializer.h"
#include "server/data/serializers/reflected_json_serializer.h"
#include "server/data/types/factory_item_type_info.h"

namespace mv8k::server {

namespace detail {
template <class TItem>
JsonSerializerDescription<TItem> Describe(const std::string& key, const engine::Type& type,
                                          const engine::Type* serializerType) {
    std::shared_ptr<IObjectJsonSerializer> serializer;
    // Without a serializer class the pointer stays null, and ReflectedJsonSerializer then reads
    // and writes nothing, so the item can still be created by its key.
    if (serializerType) serializer = serializerType->Create().AsShared<IObjectJsonSerializer>();
    // The creator keeps the address of the type, not a copy, so the type object must outlive the
    // description.
    return {key, type.cppType(), [created = &type] { return created->Create().AsShared<TItem>(); },
            std::make_shared<ReflectedJsonSerializer<TItem>>(std::move(serializer))};
}
}  // namespace detail

// Serializers named by the database's single-type records, which must be of the serializable kind.
template <class TItem>
class FactoryInfoJsonSerializerSource final : public IJsonSerializerSource<TItem> {
public:
    std::optional<JsonSerializerDescription<TItem>> GetSerializerDescription(std::string_view typeKey) override {
        // The key alone does not decide: a record counts only if its class converts to TItem, so
        // records for unrelated bases may share a key.
        const engine::Type* base = engine::TypeOf<TItem>();
        return base ? FromRecord(FactoryUtils::FindByBaseType(*base, typeKey)) : std::nullopt;
    }
    std::optional<JsonSerializerDescription<TItem>> GetSerializerDescription(std::type_index type) override {
        const engine::Type* found = engine::FindTypeOf(type);
        return found ? FromRecord(FactoryUtils::FindTypeInfo(*found)) : std::nullopt;
    }

private:
    static std::optional<JsonSerializerDescription<TItem>> FromRecord(
        const std::shared_ptr<IFactoryItemTypeInfo>& found) {
        if (!found) return std::nullopt;
        // The finder returns an interface that knows no serializer, hence the cast. A matching
        // record of a plainer kind stops here with a Fault instead of passing as a miss.
        auto* record = dynamic_cast<SerializableFactoryItemTypeInfo*>(found.get());
        engine::Check(record != nullptr, "Specified cast is not valid");
        // The item type needs no null test, because both finders return only records whose class
        // name has resolved.
        return detail::Describe<TItem>(record->key, *record->GetItemType(), record->GetSerializerType());
    }
};

// Serializers named by the entries of the database's type lists.
template <class TItem>
class ListInfoJsonSerializerSource final : public IJsonSerializerSource<TItem> {
public:
    std::optional<JsonSerializerDescription<TItem>> GetSerializerDescription(std::string_view typeKey) override {
        const engine::Type* base = engine::TypeOf<TItem>();
        return base ? FromEntry(SerializableTypeListUtils::FindByBaseType(*base, typeKey)) : std::nullopt;
    }
    std::optional<JsonSerializerDescription<TItem>> GetSerializerDescription(std::type_index type) override {
        const engine::Type* found = engine::FindTypeOf(type);
        return found ? FromEntry(SerializableTypeListUtils::FindByInstanceType(*found)) : std::nullopt;
    }

private:
    static std::optional<JsonSerializerDescription<TItem>> FromEntry(const SerializableType* entry) {
        if (!entry) return std::nullopt;
        return detail::Describe<TItem>(entry->key(), *entry->GetItemType(), entry->GetSerializerType());
    }
};

// The polymorphic serializer of TItem over the database: single-type records first, then the type lists.
template <class TItem>
BaseSerializer<TItem> CreateDatabaseSerializer() {
    return BaseSerializer<TItem>({std::make_shared<FactoryInfoJsonSerializerSource<TItem>>(),
                                  std::make_shared<ListInfoJsonSerializerSource<TItem>>()});
}

}  // namespace mv8k::server
