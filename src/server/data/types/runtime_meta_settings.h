/*
 * Collects the registrations that tell runtime data and command items which class to create and
 * which reader to use. Setup calls wrap typed readers in adapters, so that the factories and maps
 * underneath deal with a single interface each. Bucket defaults are stored apart from the keyed
 * item factories, and this class only hands them out; it does not install them in the item
 * factory. Clear empties the members in place, so references obtained from the accessors stay
 * valid.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/process_wide.h"
#include "foundation/json/json_serializer.h"
#include "server/data/commands/command_item_maps.h"
#include "server/data/types/item_factories.h"

namespace mv8k::server {

// Which class and which reader belong to each type key of runtime data and of command items.
class RuntimeMetaSettings {
public:
    // Stands in where an item has no data to read, so that the factory still has a reader to
    // return.
    template <class T>
    class EmptyItemSerializer final : public ITypedDataItemSerializer<T> {
    public:
        void Deserialize(T&, const DataItemSerializationContext&) override {}
    };
    // Lets a plain JSON serializer act as an item reader. It passes on only the JSON object, so
    // the serializer sees neither the bucket nor the command item helpers.
    template <class T>
    class SimpleProxyItemSerializer final : public ITypedDataItemSerializer<T> {
    public:
        explicit SimpleProxyItemSerializer(std::shared_ptr<foundation::IJsonSerializer<T>> original)
            : original(std::move(original)) {}
        void Deserialize(T& item, const DataItemSerializationContext& context) override {
            original->Deserialize(item, context.json);
        }
        std::shared_ptr<foundation::IJsonSerializer<T>> original;
    };
    // Casts the command item to T before calling the typed reader and passes the whole context
    // along. An item of another class is a Fault in Cast.
    template <class T>
    class ProxyCommandItemSerializer final : public IDataCommandItemSerializer {
    public:
        explicit ProxyCommandItemSerializer(std::shared_ptr<ITypedDataCommandItemSerializer<T>> original)
            : original(std::move(original)) {}
        void Deserialize(IDataCommandItem& item, const DataCommandItemSerializationContext& context) override {
            original->Deserialize(Cast<T>(item), context);
        }
        std::shared_ptr<ITypedDataCommandItemSerializer<T>> original;
    };
    // The same cast as in ProxyCommandItemSerializer, but the serializer receives only the JSON of
    // the context.
    template <class T>
    class SimpleProxyCommandItemSerializer final : public IDataCommandItemSerializer {
    public:
        explicit SimpleProxyCommandItemSerializer(std::shared_ptr<foundation::IJsonSerializer<T>> original)
            : original(std::move(original)) {}
        void Deserialize(IDataCommandItem& item, const DataCommandItemSerializationContext& context) override {
            original->Deserialize(Cast<T>(item), context.json);
        }
        std::shared_ptr<foundation::IJsonSerializer<T>> original;
    };

    RuntimeMetaSettings();

    TypeMapDataItemJsonFactory& dataItemJsonFactory() { return _dataItemJsonFactory; }
    IDataCommandItemProvider& commandItemProvider() { return _commandItemProvider; }
    IDataCommandItemSerializer& commandItemSerializer() { return _commandItemSerializer; }

    template <class T>
    void SetupItem(std::string_view typeKey, std::shared_ptr<ITypedDataItemSerializer<T>> serializer) {
        // The key is given twice on purpose: the map finds the factory by it, and the factory
        // compares it again before creating an item. With different keys CreateEmpty would return
        // null.
        _dataItemJsonFactory.SetFactory(
            typeKey, typeid(T), std::make_shared<GenericDateItemJsonFactory<T>>(typeKey, std::move(serializer)));
    }
    template <class T>
    void SetupItem(std::string_view typeKey, std::shared_ptr<foundation::IJsonSerializer<T>> serializer) {
        // The adapter converts to the typed reader interface and not to IJsonSerializer, so this
        // call picks the overload above and does not recurse.
        SetupItem<T>(typeKey, std::make_shared<SimpleProxyItemSerializer<T>>(std::move(serializer)));
    }
    template <class T>
    void SetupItem(std::string_view typeKey) {
        SetupItem<T>(typeKey, std::make_shared<EmptyItemSerializer<T>>());
    }
    // Entries of an unregistered type in that bucket become plain T items, read by nothing.
    template <class T>
    void SetBucketBaseType(const std::string& bucketId) {
        // The factory is built for the empty key, the one passed to a default factory. A second
        // call for the same bucket replaces the first.
        _bucketDefaultFactories.insert_or_assign(
            bucketId, std::make_shared<GenericDateItemJsonFactory<T>>("", std::make_shared<EmptyItemSerializer<T>>()));
    }
    TypeMapDataItemJsonFactory::Factory GetBucketDefaultFactory(const std::string& bucketId) const;

    template <class T>
    void SetCommandItemTypeKey(std::string typeKey) {
        _commandItemProvider.SetItemTypeKey<T>(std::move(typeKey));
    }
    void RemoveCommandItemTypeKey(std::string_view typeKey) { _commandItemProvider.RemoveItemTypeKey(typeKey); }
    // The base form, which the typed overloads below end in. The reader given here receives the
    // item uncast and must check its class itself.
    void SetCommandItemTypeSerializer(std::type_index type, std::shared_ptr<IDataCommandItemSerializer> serializer) {
        _commandItemSerializer.SetSerializer(type, std::move(serializer));
    }
    template <class T>
    void SetCommandItemTypeSerializer(std::shared_ptr<ITypedDataCommandItemSerializer<T>> serializer) {
        SetCommandItemTypeSerializer(typeid(T), std::make_shared<ProxyCommandItemSerializer<T>>(std::move(serializer)));
    }
    template <class T>
    void SetCommandItemTypeSerializer(std::shared_ptr<foundation::IJsonSerializer<T>> serializer) {
        // With the type_index as first argument this resolves to the untyped overload, after the
        // adapter has hidden T.
        SetCommandItemTypeSerializer(typeid(T),
                                     std::make_shared<SimpleProxyCommandItemSerializer<T>>(std::move(serializer)));
    }
    void Clear();

private:
    template <class T>
    static T& Cast(IDataCommandItem& item) {
        // The cast goes through a pointer, so that a mismatch gives null and ends in the Fault
        // below, not in std::bad_cast.
        T* typed = dynamic_cast<T*>(&item);
        engine::Check(typed != nullptr, "Specified cast is not valid");
        return *typed;
    }

    std::unordered_map<std::string, TypeMapDataItemJsonFactory::Factory> _bucketDefaultFactories;  // exact ids
    // Serves buckets without a base type of their own with plain DataItem objects. It is set in
    // the constructor and Clear leaves it alone.
    TypeMapDataItemJsonFactory::Factory _defaultFactory;
    TypeMapDataItemJsonFactory _dataItemJsonFactory;
    ActivatorDataCommandItemProvider _commandItemProvider;
    TypedProxyDataCommandItemSerializer _commandItemSerializer;
};

// The application's one settings object.
class AppRuntimeMetaSettings : public engine::ProcessWide<RuntimeMetaSettings> {
public:
    static RuntimeMetaSettings& settings() { return Instance(); }
};

// Implementers add their registrations to the settings they are handed. For item type keys and
// bucket base types a later registration replaces an earlier equal one, so the order of providers
// matters where they overlap.
class IRuntimeMetaSettingsProvider {
public:
    virtual ~IRuntimeMetaSettingsProvider() = default;
    virtual void SetupRuntimeMeta(RuntimeMetaSettings& settings) = 0;
};

}  // namespace mv8k::server
