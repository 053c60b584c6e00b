#pragma once

#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "engine/core/fault.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// A stored reference to a record: its name and guid. A guid that still resolves wins over the name, so a
// renamed record is still found. In content a reference is written as the record's name.
class DBItemReference {
public:
    std::string itemName;
    std::string itemGuid;

    DBItemReference() = default;
    explicit DBItemReference(std::string name, std::string guid = {})
        : itemName(std::move(name)), itemGuid(std::move(guid)) {}

    static DBItemReference Create(const IDBItem* item);
    // The resolved record, resolving again when the cached one is gone or has another name.
    std::shared_ptr<IDBItem> CheckCache() const;
    std::shared_ptr<IDBItem> ReloadItem() const;

    static void Describe(engine::TypeBuilder<DBItemReference>& type);

private:
    // Weak: the database owns its records, and records that name each other must not keep each other.
    mutable std::weak_ptr<IDBItem> _cacheItem;
};

namespace DBItemReferenceUtils {

// The resolved record if it is a T; null for a null reference.
template <class T = IDBItem>
std::shared_ptr<T> Get(const DBItemReference* reference) {
    return reference ? std::dynamic_pointer_cast<T>(reference->CheckCache()) : nullptr;
}
template <class T = IDBItem>
std::shared_ptr<T> Get(const DBItemReference& reference) {
    return Get<T>(&reference);
}
// The resolved record as a T; null when unresolved; a record of another type is an invalid-cast fault.
template <class T>
std::shared_ptr<T> To(const DBItemReference& reference) {
    auto item = reference.CheckCache();
    if (!item) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(item);
    engine::Check(typed != nullptr, "Specified cast is not valid: {} is not of the referenced type", item->name());
    return typed;
}
template <class T>
bool Has(const DBItemReference& reference) {
    return Get<T>(reference) != nullptr;
}
// Whether the reference resolves to that very record (a null reference and a null record count as equal).
bool Is(const DBItemReference* reference, const IDBItem* item);

}  // namespace DBItemReferenceUtils

}  // namespace mv8k::app
