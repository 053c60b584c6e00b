#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "server/data/commands/data_command.h"
#include "server/data/types/key_type_map.h"

namespace mv8k::server {

// Command item classes by type key, created with their constructors without arguments.
class ActivatorDataCommandItemProvider final : public IDataCommandItemProvider {
public:
    std::shared_ptr<IDataCommandItem> CreateFromJson(std::string_view typeKey) override {
        const auto* data = _keyTypeMap.GetType(typeKey);
        return data ? data->create() : nullptr;
    }
    template <class T>
    void SetItemTypeKey(std::string typeKey) {
        _keyTypeMap.template SetType<T>(std::move(typeKey));
    }
    // Removes the key: later entries of that type are skipped.
    void RemoveItemTypeKey(std::string_view typeKey) { _keyTypeMap.RemoveType(typeKey); }
    void Clear() { _keyTypeMap.Clear(); }

private:
    KeyTypeMap<IDataCommandItem> _keyTypeMap;
};

// Command item readers by the item's exact class.
class TypedProxyDataCommandItemSerializer final : public IDataCommandItemSerializer {
public:
    void Deserialize(IDataCommandItem& item, const DataCommandItemSerializationContext& context) override {
        const auto it = _serializers.find(typeid(item));
        if (it != _serializers.end()) it->second->Deserialize(item, context);
    }
    // A null serializer removes the class's entry.
    void SetSerializer(std::type_index type, std::shared_ptr<IDataCommandItemSerializer> serializer) {
        if (serializer)
            _serializers.insert_or_assign(type, std::move(serializer));
        else
            _serializers.erase(type);
    }
    void Clear() { _serializers.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<IDataCommandItemSerializer>> _serializers;
};

}  // namespace mv8k::server
