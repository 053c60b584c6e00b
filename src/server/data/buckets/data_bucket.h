#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "server/data/buckets/data_item.h"

namespace mv8k::server {

// The items of a bucket in the order they were added, found by id ignoring letter case. Removal leaves a
// hole that the next read of the list closes, so that removing many items stays linear.
class DataItemCache {
public:
    std::shared_ptr<IDataItem> Find(std::string_view id) const;
    const std::vector<std::shared_ptr<IDataItem>>& Items() const;
    // False when an item of that id is present.
    bool Add(std::shared_ptr<IDataItem> item);
    // Removes this item (by identity) when present.
    void Remove(const IDataItem& item);
    std::size_t size() const { return _byId.size(); }

private:
    struct Slot {
        std::shared_ptr<IDataItem> item;
        std::size_t index;
    };
    void Compact() const;
    mutable std::vector<std::shared_ptr<IDataItem>> _items;
    mutable std::unordered_map<std::string, Slot> _byId;  // by the case-folded id
    mutable std::size_t _holes = 0;
};

// A named set of runtime items kept in step with the server ("meta", "actions").
class DataBucket {
public:
    using ItemPtr = std::shared_ptr<IDataItem>;

    engine::Event<const ItemPtr&> itemAdded;
    engine::Event<const ItemPtr&> itemRemoved;
    const std::string bucketId;

    static std::shared_ptr<DataBucket> CreateBucket(std::string id);
    explicit DataBucket(std::string id) : bucketId(std::move(id)) {}

    const std::string& id() const { return bucketId; }
    int64_t updatedAt() const { return _updatedAt; }
    void SetUpdatedAt(int64_t ticks) { _updatedAt = ticks; }

    ItemPtr GetItem(std::string_view id) const { return _cache.Find(id); }
    bool ContainsItem(std::string_view id) const { return GetItem(id) != nullptr; }
    // The live list in insertion order; copy it before adding or removing while walking it.
    const std::vector<ItemPtr>& GetItems() const { return _cache.Items(); }
    std::size_t Count() const { return _cache.size(); }
    // A null item or a duplicate id is a Fault and changes nothing.
    void AddItem(const ItemPtr& item);
    // Raises itemRemoved also when the item was not in the bucket.
    void RemoveItem(const ItemPtr& item);

    // The item of that id as a T; null when missing, a Fault when it is of another class.
    template <class T>
    std::shared_ptr<T> GetItem(std::string_view id) const {
        ItemPtr item = GetItem(id);
        if (!item) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(item);
        engine::Check(typed != nullptr, "Specified cast is not valid");
        return typed;
    }
    // The first item in bucket order that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetSingletonItem() const {
        for (const ItemPtr& item : GetItems())
            if (auto typed = std::dynamic_pointer_cast<T>(item)) return typed;
        return nullptr;
    }

private:
    DataItemCache _cache;
    int64_t _updatedAt = 0;
};

}  // namespace mv8k::server
