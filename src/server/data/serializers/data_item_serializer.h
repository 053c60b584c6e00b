#pragma once

#include <memory>

#include "engine/core/fault.h"
#include "foundation/json/hash.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/data_command.h"

namespace mv8k::server {

// What an item reader is given for one object of a bucket's "data" (or of a reply's "result").
struct DataItemSerializationContext {
    std::shared_ptr<DataBucket> bucket;  // null for a loose item
    std::shared_ptr<foundation::Hash> json;
    IDataCommandItemProvider* commandItemProvider = nullptr;
    IDataCommandItemSerializer* commandItemSerializer = nullptr;
};

class IDataItemSerializer {
public:
    virtual ~IDataItemSerializer() = default;
    virtual void Deserialize(IDataItem& item, const DataItemSerializationContext& context) = 0;
};

template <class T>
class ITypedDataItemSerializer {
public:
    virtual ~ITypedDataItemSerializer() = default;
    virtual void Deserialize(T& item, const DataItemSerializationContext& context) = 0;
};

// Hands an item of T to a typed reader; an item of another class is a Fault.
template <class T>
class ProxyDataItemSerializer final : public IDataItemSerializer {
public:
    explicit ProxyDataItemSerializer(std::shared_ptr<ITypedDataItemSerializer<T>> original)
        : original(std::move(original)) {}
    void Deserialize(IDataItem& item, const DataItemSerializationContext& context) override {
        T* typed = dynamic_cast<T*>(&item);
        engine::Check(typed != nullptr, "Specified cast is not valid");
        if (original) original->Deserialize(*typed, context);
    }
    std::shared_ptr<ITypedDataItemSerializer<T>> original;
};

class EmptyDataItemSerializer final : public IDataItemSerializer {
public:
    void Deserialize(IDataItem&, const DataItemSerializationContext&) override {}
};

}  // namespace mv8k::server
