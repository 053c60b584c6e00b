#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/db_item.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/core/value.h"
#include "foundation/json/json_serializer.h"
#include "foundation/json/json_values_utils.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// A database record that binds a type key to a class of the system.
class IFactoryItemTypeInfo {
public:
    virtual ~IFactoryItemTypeInfo() = default;
    virtual const std::string& typeKey() const = 0;
    // The bound class; null when the stored name does not resolve.
    virtual const engine::Type* GetItemType() const = 0;
};

class FactoryItemTypeInfo : public app::DBItem, public IFactoryItemTypeInfo {
public:
    std::string key;
    std::string typeName;  // "Full.Name,Module"

    const std::string& typeKey() const override { return key; }
    const engine::Type* GetItemType() const override;
    static void Describe(engine::TypeBuilder<FactoryItemTypeInfo>& type);
};

class SerializableFactoryItemTypeInfo : public FactoryItemTypeInfo {
public:
    std::string serializerTypeName;
    const engine::Type* GetSerializerType() const;
    static void Describe(engine::TypeBuilder<SerializableFactoryItemTypeInfo>& type);
};

// One entry of a type list record.
class SerializableType {
public:
    std::string _key;
    std::string _typeName;
    std::string _serializerTypeName;

    const std::string& key() const { return _key; }
    const engine::Type* GetItemType() const;
    const engine::Type* GetSerializerType() const;
    static void Describe(engine::TypeBuilder<SerializableType>& type);
};

class SerializableTypeListInfo : public app::DBItem {
public:
    std::vector<std::shared_ptr<SerializableType>> _list;  // in the designers' order

    const SerializableType* FindByBaseType(std::string_view key, const engine::Type& base) const;
    const SerializableType* FindByInstanceType(const engine::Type& type) const;
    static void Describe(engine::TypeBuilder<SerializableTypeListInfo>& type);
};

namespace FactoryUtils {

// The first record in database order whose key equals `key` ignoring letter case and whose class can be
// assigned to `base`; null when none does.
std::shared_ptr<IFactoryItemTypeInfo> FindByBaseType(const engine::Type& base, std::string_view key);
// The first record bound to exactly that class; the same record object on every call.
std::shared_ptr<IFactoryItemTypeInfo> FindTypeInfo(const engine::Type& type);
// A new instance of the class bound to the key as a T; logs "Unknown {0} type key: {1}" and gives null.
template <class T>
std::shared_ptr<T> CreateInstance(std::string_view key) {
    const engine::Type* base = engine::TypeOf<T>();
    if (!base) return nullptr;
    auto record = FindByBaseType(*base, key);
    if (!record) {
        engine::Log::Warning("Unknown {0} type key: {1}", base->fullName(), key);
        return nullptr;
    }
    return record->GetItemType()->Create().template AsShared<T>();
}
// The instance named by the text under `keyName`, decoded from the same object when it decodes itself.
template <class T>
std::shared_ptr<T> CreateFromJson(const std::shared_ptr<foundation::Hash>& json, std::string_view keyName) {
    auto instance = CreateInstance<T>(foundation::JsonValuesUtils::GetString(json, keyName));
    if (auto* decoding = dynamic_cast<foundation::IJsonDecoding*>(instance.get())) decoding->Decode(json);
    return instance;
}

}  // namespace FactoryUtils

namespace SerializableTypeListUtils {
const SerializableType* FindByBaseType(const engine::Type& base, std::string_view key);
const SerializableType* FindByInstanceType(const engine::Type& type);
}  // namespace SerializableTypeListUtils

}  // namespace mv8k::server
