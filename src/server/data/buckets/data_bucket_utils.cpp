/*
 * Brings a bucket in line with one bucket object of a reply. UpdateBucketFromJson works in phases:
 * it sorts the "data" objects into known and new items, collects what has to go, removes that,
 * adds the new items empty, and only then reads the objects into their items. Adding and removing
 * pass through ConstructItem and DeconstructItem, which pair the bucket change with the item's own
 * construction. Times kept on the bucket and its items decide whether an older reply still counts.
 */
#include "server/data/buckets/data_bucket_utils.h"

#include <exception>
#include <unordered_map>
#include <vector>

#include "app/components/constructable.h"
#include "engine/core/log.h"
#include "foundation/json/json_values_utils.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::server::DataBucketUtils {

namespace Json = foundation::JsonValuesUtils;
using ItemPtr = std::shared_ptr<IDataItem>;

void ConstructItem(const ItemPtr& item, DataBucket& bucket) {
    bucket.AddItem(item);
    // Runs after AddItem, so Construct can already find the item in the bucket, and a duplicate id
    // faults before anything is constructed.
    if (auto* constructable = dynamic_cast<app::IConstructable*>(item.get())) constructable->Construct();
}

void DeconstructItem(const ItemPtr& item, DataBucket& bucket) {
    // The reverse order of ConstructItem: the item is still in the bucket while it deconstructs.
    if (auto* constructable = dynamic_cast<app::IConstructable*>(item.get())) constructable->Deconstruct();
    bucket.RemoveItem(item);
}

void AddItemsToBucket(DataBucket& bucket, std::span<const ItemPtr> items) {
    for (const ItemPtr& item : items) ConstructItem(item, bucket);
}

void RemoveItemsFromBucket(DataBucket& bucket, std::span<const ItemPtr> items) {
    for (const ItemPtr& item : items) DeconstructItem(item, bucket);
}

void ClearBucket(DataBucket& bucket) {
    auto copy = foundation::ListPoolUtils::Get<ItemPtr>();
    // Removal nulls slots of the live list, so the walk runs over a copy, which also keeps the
    // items alive until their events are raised.
    copy.list().assign(bucket.GetItems().begin(), bucket.GetItems().end());
    RemoveItemsFromBucket(bucket, copy.list());
}

namespace {

// The objects of "data"; elements that are no object are logged once each and left out.
std::vector<std::shared_ptr<foundation::Hash>> DataObjects(const std::shared_ptr<foundation::Hash>& json,
                                                           const DataBucket& bucket) {
    std::vector<std::shared_ptr<foundation::Hash>> objects;
    const foundation::JsonValue* data = json->Find("data");
    const foundation::JsonList* list = data ? data->list() : nullptr;
    // No list under "data" counts as an empty one; with removeUnused set, that takes every item
    // out of the bucket.
    if (!list) return objects;
    objects.reserve(list->size());
    for (const foundation::JsonValue& element : *list) {
        if (const auto* object = element.TryGet<std::shared_ptr<foundation::Hash>>(); object && *object)
            objects.push_back(*object);
        else
            engine::Log::Error("Skipped a \"data\" element of bucket \"{0}\" that is no object", bucket.bucketId);
    }
    return objects;
}

void ApplyObject(const std::shared_ptr<DataBucket>& bucket, const std::shared_ptr<foundation::Hash>& object,
                 const DataBucketSerializationContext& context) {
    ItemPtr item = bucket->GetItem(Json::GetString(object, ID_KEY));
    if (!item) return;  // removed in this update
    IDataItemState& state = item->state();
    // An equal time still applies: with updatedAt 500, a reply at 499 is skipped and one at 500 is
    // read. An item at version 0 takes any time.
    if (state.version() > 0 && context.timer < state.updatedAt()) return;  // older than what the item holds
    try {
        DeserializeItemFromJson(CreateItemSerializationContext(bucket, object, context), *context.dateItemJsonFactory,
                                *item);
    } catch (const std::exception& error) {
        engine::Log::Error("Item \"{0}\" of bucket \"{1}\" could not be read: {2}", item->id(), bucket->bucketId,
                           error.what());
        // Version and time stay as they were, so a failed read does not make a later reply look
        // old.
        return;
    }
    state.UpdateVersion();
    state.SetUpdatedAt(context.timer);
    item->MarkAsChanged();
}

}  // namespace

void UpdateBucketFromJson(const std::shared_ptr<DataBucket>& bucket, const DataBucketSerializationContext& context) {
    engine::Check(context.json != nullptr, "Value cannot be null. (Parameter 'bucketJson')");
    engine::Check(context.dateItemJsonFactory != nullptr, "The bucket update needs an item factory");
    // A full listing older than the bucket could remove items it does not know yet, so it is
    // dropped whole; other updates are judged per item in ApplyObject.
    if (context.removeUnused && context.timer < bucket->updatedAt()) return;

    const auto objects = DataObjects(context.json, *bucket);
    std::unordered_map<const IDataItem*, ItemPtr> removals;
    // With removeUnused every item starts as a candidate, and the loop below takes off those that
    // "data" names.
    if (context.removeUnused)
        for (const ItemPtr& item : bucket->GetItems()) removals.emplace(item.get(), item);

    std::vector<ItemPtr> created;
    std::unordered_map<std::string, std::size_t> createdById;  // case-folded id: an id twice is created once
    for (const auto& object : objects) {
        std::string id = Json::GetString(object, ID_KEY);
        if (ItemPtr found = bucket->GetItem(id)) {
            removals.erase(found.get());
            continue;
        }
        // New items are not in the bucket yet, so GetItem cannot see a repeat. Objects "A7" and
        // "a7" create one item, and ApplyObject then reads both into it in order.
        if (createdById.contains(CommonMetaUtils::FoldKey(id))) continue;
        if (ItemPtr item = CreateItemFromJson(object, *context.dateItemJsonFactory)) {
            createdById.emplace(CommonMetaUtils::FoldKey(id), created.size());
            created.push_back(std::move(item));
        } else {
            engine::Log::Error("Unknown item type: \"{0}\"", Json::GetString(object, TYPE_KEY));
        }
    }

    // Read after "data": an item already in the bucket and named in both lists is removed, and
    // ApplyObject then finds nothing to fill.
    if (const foundation::JsonValue* deleted = context.json->Find("deleted"); deleted && deleted->list())
        for (const foundation::JsonValue& element : *deleted->list())
            if (const std::string* id = element.TryGet<std::string>())
                if (ItemPtr found = bucket->GetItem(*id)) removals.emplace(found.get(), found);

    if (!removals.empty()) {
        std::vector<ItemPtr> ordered;  // bucket order, so that removals are repeatable
        ordered.reserve(removals.size());
        for (const ItemPtr& item : bucket->GetItems())
            if (removals.contains(item.get())) ordered.push_back(item);
        RemoveItemsFromBucket(*bucket, ordered);
    }
    // The new items enter before any object is read, so a reader can look up one that stands later
    // in "data".
    AddItemsToBucket(*bucket, created);

    for (const auto& object : objects) ApplyObject(bucket, object, context);
    bucket->SetUpdatedAt(context.timer);
}

ItemPtr CreateItemFromJson(const std::shared_ptr<foundation::Hash>& json, IDateItemJsonFactory& factory) {
    const std::string type = Json::GetString(json, TYPE_KEY);
    if (type.empty()) return nullptr;
    return factory.CreateEmpty(type, Json::GetString(json, ID_KEY));
}

bool DeserializeItemFromJson(const DataItemSerializationContext& context, IDateItemJsonFactory& factory,
                             IDataItem& item) {
    IDataItemSerializer* serializer = factory.GetSerializer(item);
    if (!serializer) return false;
    serializer->Deserialize(item, context);
    return true;
}

DataItemSerializationContext CreateItemSerializationContext(const std::shared_ptr<DataBucket>& bucket,
                                                            std::shared_ptr<foundation::Hash> json,
                                                            const DataBucketSerializationContext& bucketContext) {
    return {bucket, std::move(json), bucketContext.commandItemProvider, bucketContext.commandItemSerializer};
}

ItemPtr GetItem(const std::shared_ptr<foundation::Hash>& json, std::string_view name, const DataBucket& bucket) {
    const std::string id = Json::GetString(json, name);
    return id.empty() ? nullptr : bucket.GetItem(id);
}

}  // namespace mv8k::server::DataBucketUtils
