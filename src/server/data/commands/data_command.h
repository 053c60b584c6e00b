#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/hash.h"

namespace mv8k::server {

class DataBucket;
class IDataItem;

// Marker of command item classes (prices, rewards, conditions); each has a constructor without arguments.
class IDataCommandItem {
public:
    virtual ~IDataCommandItem() = default;
};

// A command an item offers ("buy", "upgrade", ...): its name and its typed items in the order of "items".
class DataCommand {
public:
    std::string commandName;
    std::vector<std::shared_ptr<IDataCommandItem>> items;
};

struct DataCommandItemSerializationContext {
    std::shared_ptr<DataBucket> bucket;
    std::shared_ptr<IDataItem> ownerDataItem;
    DataCommand* ownerDataCommand = nullptr;
    std::shared_ptr<foundation::Hash> json;  // the command item's own object
};

class IDataCommandItemProvider {
public:
    virtual ~IDataCommandItemProvider() = default;
    // A new item of the class registered for the key, or null.
    virtual std::shared_ptr<IDataCommandItem> CreateFromJson(std::string_view typeKey) = 0;
};

class IDataCommandItemSerializer {
public:
    virtual ~IDataCommandItemSerializer() = default;
    virtual void Deserialize(IDataCommandItem& item, const DataCommandItemSerializationContext& context) = 0;
};

template <class T>
class ITypedDataCommandItemSerializer {
public:
    virtual ~ITypedDataCommandItemSerializer() = default;
    virtual void Deserialize(T& item, const DataCommandItemSerializationContext& context) = 0;
};

struct DataCommandSerializationContext {
    std::shared_ptr<DataBucket> bucket;
    std::shared_ptr<IDataItem> ownerDataItem;
    std::shared_ptr<foundation::Hash> json;  // the command's object
    IDataCommandItemProvider* commandItemProvider = nullptr;
    IDataCommandItemSerializer* commandItemSerializer = nullptr;
};

}  // namespace mv8k::server
