#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "app/proxy_map/proxy_controller_map.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "foundation/json/json_serializer.h"
#include "foundation/json/json_values_utils.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::server {

// A typed field serializer standing where one over TBase is expected; an item of another class is a Fault.
template <class TBase, class T>
class ProxyJsonSerializer final : public foundation::IJsonSerializer<TBase> {
public:
    explicit ProxyJsonSerializer(std::shared_ptr<foundation::IJsonSerializer<T>> original)
        : original(std::move(original)) {}
    void Serialize(const TBase& item, const std::shared_ptr<foundation::Hash>& data) override {
        if (original) original->Serialize(Cast<const T>(item), data);
    }
    void Deserialize(TBase& item, const std::shared_ptr<foundation::Hash>& data) override {
        if (original) original->Deserialize(Cast<T>(item), data);
    }
    std::shared_ptr<foundation::IJsonSerializer<T>> original;

private:
    template <class U, class V>
    static U& Cast(V& item) {
        U* typed = dynamic_cast<U*>(&item);
        engine::Check(typed != nullptr, "Specified cast is not valid");
        return *typed;
    }
};

// What a serializer source finds for a type key or a class.
template <class TItem>
struct JsonSerializerDescription {
    std::string key;
    std::type_index instanceType;
    std::function<std::shared_ptr<TItem>()> create;
    std::shared_ptr<foundation::IJsonSerializer<TItem>> serializer;  // may be unset
};

template <class TItem>
class IJsonSerializerSource {
public:
    virtual ~IJsonSerializerSource() = default;
    virtual std::optional<JsonSerializerDescription<TItem>> GetSerializerDescription(std::string_view typeKey) = 0;
    virtual std::optional<JsonSerializerDescription<TItem>> GetSerializerDescription(std::type_index type) = 0;
};

// Polymorphic objects under "type": finds the class and its field serializer by type key (ignoring letter
// case) or by exact class, from its own registrations and then from its sources, and caches them.
template <class TItem>
class BaseSerializer {
public:
    using Source = std::shared_ptr<IJsonSerializerSource<TItem>>;
    using ItemPtr = std::shared_ptr<TItem>;

    explicit BaseSerializer(std::vector<Source> sources = {}) : _sources(std::move(sources)) {}

    // A null item removes "type"; false when the item's class has no serializer.
    bool Serialize(const TItem* item, const std::shared_ptr<foundation::Hash>& json) {
        if (!item) {
            json->Remove("type");
            return true;
        }
        const Entry* entry = Find(std::type_index(typeid(*item)));
        if (!entry) return false;
        json->Set("type", entry->key);
        if (entry->serializer) entry->serializer->Serialize(*item, json);
        return true;
    }
    // Writes the array only when it holds at least one object.
    void SerializeList(const std::vector<ItemPtr>& items, const std::string& key,
                       const std::shared_ptr<foundation::Hash>& json) {
        json->Remove(key);
        foundation::JsonList list;
        for (const ItemPtr& item : items) {
            auto object = foundation::JsonValuesUtils::CreateEmpty(json);
            Serialize(item.get(), object);
            list.emplace_back(std::move(object));
        }
        if (!list.empty()) json->Set(key, foundation::JsonValue(std::move(list)));
    }
    ItemPtr Deserialize(const std::shared_ptr<foundation::Hash>& json) {
        return Deserialize(json, foundation::JsonValuesUtils::GetString(json, "type"));
    }
    // Null for a blank key (without a message) or a key without serializer.
    ItemPtr Deserialize(const std::shared_ptr<foundation::Hash>& json, std::string_view typeKey) {
        if (IsBlank(typeKey)) return nullptr;
        const Entry* entry = Find(typeKey);
        if (!entry) return nullptr;
        ItemPtr item = entry->create();
        if (entry->serializer) entry->serializer->Deserialize(*item, json);
        return item;
    }
    // By the object's "type", not the item's class.
    bool Deserialize(TItem& item, const std::shared_ptr<foundation::Hash>& json) {
        const std::string typeKey = foundation::JsonValuesUtils::GetString(json, "type");
        if (IsBlank(typeKey)) return false;
        const Entry* entry = Find(typeKey);
        if (!entry) return false;
        if (entry->serializer) entry->serializer->Deserialize(item, json);
        return true;
    }
    // Clears the list and adds one item per element, null for elements that are no object or unknown.
    void DeserializeList(std::vector<ItemPtr>& items, const std::string& key,
                         const std::shared_ptr<foundation::Hash>& json) {
        items.clear();
        for (const auto& object : foundation::JsonValuesUtils::GetChildren(json, key))
            items.push_back(object ? Deserialize(object) : nullptr);
    }
    // Replaces a registration of exactly that key text; false for an empty key.
    template <class T>
    bool SetSerializer(std::string key, std::shared_ptr<foundation::IJsonSerializer<T>> serializer) {
        if (key.empty()) return false;
        std::erase_if(_serializers, [&](const Entry& entry) { return entry.key == key; });
        _serializers.push_back({std::move(key), typeid(T),
                                [] { return std::static_pointer_cast<TItem>(std::make_shared<T>()); },
                                std::make_shared<ProxyJsonSerializer<TItem, T>>(std::move(serializer))});
        return true;
    }
    void ClearCache() { _serializers.clear(); }

private:
    using Entry = JsonSerializerDescription<TItem>;

    static bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

    const Entry* Find(std::string_view typeKey) {
        const std::string folded = CommonMetaUtils::FoldKey(typeKey);
        for (const Entry& entry : _serializers)
            if (CommonMetaUtils::FoldKey(entry.key) == folded) return &entry;
        for (const Source& source : _sources)
            if (auto found = source->GetSerializerDescription(typeKey))
                return &_serializers.emplace_back(std::move(*found));
        engine::Log::Error("No serializer for key \"{0}\"", typeKey);
        return nullptr;
    }
    const Entry* Find(std::type_index type) {
        for (const Entry& entry : _serializers)
            if (entry.instanceType == type) return &entry;
        for (const Source& source : _sources)
            if (auto found = source->GetSerializerDescription(type))
                return &_serializers.emplace_back(std::move(*found));
        engine::Log::Error("No serializer for type \"{0}\"", app::detail::ShortTypeName(type));
        return nullptr;
    }

    std::vector<Source> _sources;
    std::deque<Entry> _serializers;  // found or registered, in the order they were added; stable entries
};

}  // namespace mv8k::server
