/*
 * Holds a bucket's items in a list and in a map from case-folded id to item and list index, and
 * raises the bucket's events once the cache has changed. Removal nulls the list slot, and the next
 * read of the list closes the holes and renumbers the map. Lookup by id does not need that step.
 */
#include "server/data/buckets/data_bucket.h"

#include <algorithm>

#include "server/data/types/common_meta_utils.h"

namespace mv8k::server {

std::shared_ptr<IDataItem> DataItemCache::Find(std::string_view id) const {
    const auto it = _byId.find(CommonMetaUtils::FoldKey(id));
    return it == _byId.end() ? nullptr : it->second.item;
}

const std::vector<std::shared_ptr<IDataItem>>& DataItemCache::Items() const {
    if (_holes > 0) Compact();
    return _items;
}

bool DataItemCache::Add(std::shared_ptr<IDataItem> item) {
    // The index counts holes too, so it is the item's true position until Compact renumbers.
    const auto [it, added] = _byId.try_emplace(CommonMetaUtils::FoldKey(item->id()), Slot{item, _items.size()});
    if (added) _items.push_back(std::move(item));
    return added;
}

void DataItemCache::Remove(const IDataItem& item) {
    const auto it = _byId.find(CommonMetaUtils::FoldKey(item.id()));
    // Another item under the same id is left alone.
    if (it == _byId.end() || it->second.item.get() != &item) return;
    _items[it->second.index] = nullptr;
    ++_holes;
    _byId.erase(it);
}

void DataItemCache::Compact() const {
    std::erase(_items, nullptr);
    // With A, B, C and B removed, C moves from index 2 to 1.
    for (std::size_t i = 0; i < _items.size(); ++i) _byId[CommonMetaUtils::FoldKey(_items[i]->id())].index = i;
    _holes = 0;
}

std::shared_ptr<DataBucket> DataBucket::CreateBucket(std::string id) {
    return std::make_shared<DataBucket>(std::move(id));
}

void DataBucket::AddItem(const ItemPtr& item) {
    engine::Check(item != nullptr, "Value cannot be null. (Parameter 'item')");
    engine::Check(_cache.Add(item), "Duplicate id \"{}\" (Parameter 'item')", item->id());
    if (!itemAdded.empty()) itemAdded(item);
}

void DataBucket::RemoveItem(const ItemPtr& item) {
    engine::Check(item != nullptr, "Value cannot be null. (Parameter 'item')");
    _cache.Remove(*item);
    if (!itemRemoved.empty()) itemRemoved(item);
}

}  // namespace mv8k::server
