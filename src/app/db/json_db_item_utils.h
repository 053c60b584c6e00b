#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/db/db_item.h"
#include "app/db/db_list.h"
#include "foundation/json/hash.h"

namespace mv8k::app {

// Records stored in JSON objects by their names.
namespace JsonDBItemUtils {

// Writes the record's name under the key, or a null value for no record.
void Set(foundation::Hash& json, const std::string& key, const IDBItem* item);

// The record named by the value's text; false when the value is null or names no record of type T.
template <class T = IDBItem>
bool ConvertToDBItem(const foundation::JsonValue& value, std::shared_ptr<T>& item) {
    item = value.isNull() ? nullptr : DBList::GetItem<T>(value.ToText());
    return item != nullptr;
}
void ConvertFromDBItem(const IDBItem* item, foundation::JsonValue& value);

template <class T = IDBItem>
bool TryGetDBItem(const foundation::Hash& json, std::string_view key, std::shared_ptr<T>& value,
                  std::shared_ptr<T> defaultValue = nullptr) {
    const foundation::JsonValue* stored = json.Find(key);
    if (stored && ConvertToDBItem<T>(*stored, value)) return true;
    value = std::move(defaultValue);
    return false;
}
template <class T = IDBItem>
std::shared_ptr<T> GetDBItem(const foundation::Hash& json, std::string_view key,
                             std::shared_ptr<T> defaultValue = nullptr) {
    std::shared_ptr<T> value;
    TryGetDBItem<T>(json, key, value, std::move(defaultValue));
    return value;
}

// Writes key + "Name" and key + "Guid", so that a renamed record is still found.
void SerializeDBItemIntegrity(const IDBItem* item, const std::string& key, foundation::Hash& json);
std::shared_ptr<IDBItem> DeserializeDBItemIntegrity(const std::string& key, const foundation::Hash& json);

}  // namespace JsonDBItemUtils

}  // namespace mv8k::app
