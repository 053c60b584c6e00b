/*
 * Writes records into JSON by name, or by name and guid together, and finds them again through
 * DBList.
 */
#include "app/db/json_db_item_utils.h"

namespace mv8k::app::JsonDBItemUtils {

using foundation::JsonValue;

void Set(foundation::Hash& json, const std::string& key, const IDBItem* item) {
    JsonValue value;
    ConvertFromDBItem(item, value);
    json.Set(key, std::move(value));
}

void ConvertFromDBItem(const IDBItem* item, JsonValue& value) {
    value = item ? JsonValue(item->name()) : JsonValue();
}

// Both keys are written even without a value: key "item" gives "itemName" and "itemGuid". A record
// that is not in the database keeps its name but gets a null guid.
void SerializeDBItemIntegrity(const IDBItem* item, const std::string& key, foundation::Hash& json) {
    json.Set(key + "Name", item ? JsonValue(item->name()) : JsonValue());
    const std::string* guid = item ? DBList::GetItemGuid(item) : nullptr;
    json.Set(key + "Guid", guid ? JsonValue(*guid) : JsonValue());
}

std::shared_ptr<IDBItem> DeserializeDBItemIntegrity(const std::string& key, const foundation::Hash& json) {
    auto text = [&](const std::string& name) {
        const JsonValue* value = json.Find(name);
        return value && !value->isNull() ? value->ToText() : std::string();
    };
    // The name is tried first and wins if name and guid lead to different records; the guid finds
    // a renamed record. Last comes the plain key, the form Set writes. Missing or null values
    // become empty text, which GetItem answers with null.
    if (auto item = DBList::GetItem(text(key + "Name"))) return item;
    if (auto item = DBList::GetItemByGuid(text(key + "Guid"))) return item;
    return DBList::GetItem(text(key));
}

}  // namespace mv8k::app::JsonDBItemUtils
