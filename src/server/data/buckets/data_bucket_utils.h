#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "server/data/buckets/data_bucket.h"
#include "server/data/types/item_factories.h"

namespace mv8k::server {

// One bucket object of a reply, with what applying it needs.
struct DataBucketSerializationContext {
    std::shared_ptr<foundation::Hash> json;
    bool removeUnused = false;  // from "all"
    int64_t timer = 0;          // the reply's "serverTime" in UTC ticks
    IDateItemJsonFactory* dateItemJsonFactory = nullptr;
    IDataCommandItemProvider* commandItemProvider = nullptr;
    IDataCommandItemSerializer* commandItemSerializer = nullptr;
};

namespace DataBucketUtils {

inline constexpr std::string_view ID_KEY = "key";
inline constexpr std::string_view TYPE_KEY = "type";

// Adds the item (itemAdded), then constructs it when it is constructable.
void ConstructItem(const std::shared_ptr<IDataItem>& item, DataBucket& bucket);
// Deconstructs a constructable item, then removes it (itemRemoved).
void DeconstructItem(const std::shared_ptr<IDataItem>& item, DataBucket& bucket);
void AddItemsToBucket(DataBucket& bucket, std::span<const std::shared_ptr<IDataItem>> items);
void RemoveItemsFromBucket(DataBucket& bucket, std::span<const std::shared_ptr<IDataItem>> items);
void ClearBucket(DataBucket& bucket);

// Creates, updates and removes the bucket's items from one bucket object. A "data" element that is no
// object, an unknown type or a reader that throws is logged and skipped; the rest of the update goes on.
void UpdateBucketFromJson(const std::shared_ptr<DataBucket>& bucket, const DataBucketSerializationContext& context);
// A new empty item of the object's "type" with its "key"; null for an empty or unserved type.
std::shared_ptr<IDataItem> CreateItemFromJson(const std::shared_ptr<foundation::Hash>& json,
                                              IDateItemJsonFactory& factory);
// Fills the item through its reader; false when it has none.
bool DeserializeItemFromJson(const DataItemSerializationContext& context, IDateItemJsonFactory& factory,
                             IDataItem& item);
DataItemSerializationContext CreateItemSerializationContext(const std::shared_ptr<DataBucket>& bucket,
                                                            std::shared_ptr<foundation::Hash> json,
                                                            const DataBucketSerializationContext& bucketContext);

// The bucket's item named by the text under `name`; null for an empty or missing id.
std::shared_ptr<IDataItem> GetItem(const std::shared_ptr<foundation::Hash>& json, std::string_view name,
                                   const DataBucket& bucket);
template <class T>
std::shared_ptr<T> GetItem(const std::shared_ptr<foundation::Hash>& json, std::string_view name,
                           const DataBucket& bucket) {
    auto item = GetItem(json, name, bucket);
    return item ? bucket.GetItem<T>(item->id()) : nullptr;
}

}  // namespace DataBucketUtils

}  // namespace mv8k::server
