#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/data/buckets/data_bucket.h"

namespace mv8k::server {

// The items of class T of a bucket, in bucket order, with hashes that tell whether anything changed since
// the last fill: equal itemsStateHash values mean the same items and no update applied in between.
template <class T>
class GenericDataItemStorage {
public:
    const std::vector<std::shared_ptr<T>>& items() const { return _items; }
    int32_t itemsHash() const { return static_cast<int32_t>(_itemsHash); }
    int32_t itemsStateHash() const { return static_cast<int32_t>(_itemsStateHash); }

    void Clear() {
        _items.clear();
        _itemsHash = 0;
        _itemsStateHash = 0;
    }
    void FillFromBucket(const DataBucket& bucket) { FillFromItemsList(bucket.GetItems()); }
    void FillFromItemsList(const std::vector<std::shared_ptr<IDataItem>>& items) {
        Clear();
        _itemsHash = 1;  // a filled empty storage differs from a cleared one
        _itemsStateHash = 1;
        for (const auto& item : items)
            if (auto typed = std::dynamic_pointer_cast<T>(item)) AddItem(std::move(typed));
    }

private:
    void AddItem(std::shared_ptr<T> item) {
        _itemsHash = _itemsHash * 31u + static_cast<uint32_t>(item->idHash()) + 16337u;
        _itemsStateHash =
            _itemsStateHash * 31u + static_cast<uint32_t>(DataItemUtils::GetStateGrossHash(*item)) + 16337u;
        _items.push_back(std::move(item));
    }

    std::vector<std::shared_ptr<T>> _items;
    uint32_t _itemsHash = 0;
    uint32_t _itemsStateHash = 0;
};

}  // namespace mv8k::server
