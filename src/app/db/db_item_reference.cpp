/*
 * Resolves a stored name and guid to a database record and remembers the result weakly. The
 * remembered record is used while it is alive and still bears itemName; otherwise the guid is
 * tried first, then the name.
 */
#include "app/db/db_item_reference.h"

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

DBItemReference DBItemReference::Create(const IDBItem* item) {
    DBItemReference reference;
    reference.itemName = item ? item->name() : std::string();
    // A null item, or one the database does not hold, leaves the guid empty, and the reference
    // then resolves by name alone.
    if (const std::string* guid = DBList::GetItemGuid(item)) reference.itemGuid = *guid;
    return reference;
}

std::shared_ptr<IDBItem> DBItemReference::CheckCache() const {
    auto item = _cacheItem.lock();
    if (!item || item->name() != itemName) return ReloadItem();
    return item;
}

std::shared_ptr<IDBItem> DBItemReference::ReloadItem() const {
    std::shared_ptr<IDBItem> item;
    if (!itemGuid.empty()) item = DBList::GetItemByGuid(itemGuid);
    if (!item) item = DBList::GetItem(itemName);
    _cacheItem = item;
    return item;
}

void DBItemReference::Describe(engine::TypeBuilder<DBItemReference>& type) {
    type.Field("itemName", &DBItemReference::itemName).Field("itemGuid", &DBItemReference::itemGuid);
}

bool DBItemReferenceUtils::Is(const DBItemReference* reference, const IDBItem* item) {
    const auto resolved = reference ? reference->CheckCache() : nullptr;
    // An unresolved reference also equals a null item.
    return resolved.get() == item;
}

}  // namespace mv8k::app
