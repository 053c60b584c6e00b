#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "server/data/serializers/data_item_serializer.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::server {

// Creates empty items by type key and finds the reader of an item. Type keys are given as text and compared
// case-folded; the empty key is the one a default factory serves.
class IDateItemJsonFactory {
public:
    virtual ~IDateItemJsonFactory() = default;
    // A new item with that id, or null when the factory does not serve the key.
    virtual std::shared_ptr<IDataItem> CreateEmpty(std::string_view typeKey, std::string id) = 0;
    // The reader of the item, or null.
    virtual IDataItemSerializer* GetSerializer(const IDataItem& item) = 0;
};

template <class T>
class GenericDateItemJsonFactory final : public IDateItemJsonFactory {
public:
    GenericDateItemJsonFactory(std::string_view typeKey, std::shared_ptr<ITypedDataItemSerializer<T>> serializer)
        : typeKey(CommonMetaUtils::FoldKey(typeKey)), proxySerializer(std::move(serializer)) {}

    std::shared_ptr<IDataItem> CreateEmpty(std::string_view key, std::string id) override {
        if (CommonMetaUtils::FoldKey(key) != typeKey) return nullptr;
        return DataItemUtils::CreateItem<T>(std::move(id));
    }
    IDataItemSerializer* GetSerializer(const IDataItem& item) override {
        return dynamic_cast<const T*>(&item) ? &proxySerializer : nullptr;
    }

    const std::string typeKey;  // case-folded; empty for a default factory

private:
    ProxyDataItemSerializer<T> proxySerializer;
};

// The application's item factory: one factory per type key and per class, plus a default for keys that
// are not registered (set only while a bucket is updated).
class TypeMapDataItemJsonFactory final : public IDateItemJsonFactory {
public:
    using Factory = std::shared_ptr<IDateItemJsonFactory>;

    std::shared_ptr<IDataItem> CreateEmpty(std::string_view typeKey, std::string id) override;
    // By the item's exact class; the default factory is not asked.
    IDataItemSerializer* GetSerializer(const IDataItem& item) override;

    void SetFactory(std::string_view typeKey, std::type_index type, Factory factory);
    void SetDefaultFactory(Factory factory) { _defaultFactory = std::move(factory); }
    const Factory& defaultFactory() const { return _defaultFactory; }
    Factory FindFactory(std::string_view typeKey) const;
    Factory FindFactory(std::type_index type) const;
    // Forgets the registrations; the default factory stays.
    void Clear();

private:
    std::unordered_map<std::string, Factory> _typeKeyMap;  // by the case-folded key
    std::unordered_map<std::type_index, Factory> _typeMap;
    Factory _defaultFactory;
};

}  // namespace mv8k::server
