/*
 * Builds text keys from record names and looks them up in DBText, answering a miss with the key
 * itself or a given default. The first lookup may load the whole table.
 */
#include "app/db/db_text_utils.h"

#include "engine/core/text/text_format.h"

namespace mv8k::app {

namespace DBTextUtils {

std::string GetTextKey(const IDBItem& item, std::string_view key) {
    // An empty key adds no separator: record "Sword" gives "Sword", and with key "Title" it gives
    // "Sword@Title".
    if (key.empty()) return item.name();
    return item.name() + DBText::Separator + std::string(key);
}

std::string Localize(std::string_view key) {
    std::string text;
    return DBText::GetText(key, text) ? text : std::string(key);
}

bool IsLocalized(std::string_view key) {
    std::string text;
    return DBText::GetText(key, text);
}

bool HasLocale(const IDBItem& item, std::string_view key) {
    return IsLocalized(GetTextKey(item, key));
}

bool TryLocalize(std::string_view key, std::string& text) {
    return TryLocalize(key, text, key);
}

bool TryLocalize(std::string_view key, std::string& text, std::string_view defaultText) {
    if (DBText::GetText(key, text)) return true;
    // A miss leaves text unchanged up to here, and the temporary string is made before the
    // assignment, so defaultText may view text's own characters.
    text = std::string(defaultText);
    return false;
}

// Without a stored title the result is the key, such as "Sword@Title", not an empty string;
// HasTitle tells the two apart.
std::string GetTitle(const IDBItem& item) {
    return GetText(item, "Title");
}

bool HasTitle(const IDBItem& item) {
    return HasLocale(item, "Title");
}

std::string GetDescription(const IDBItem& item) {
    return GetText(item, "Description");
}

bool HasDescription(const IDBItem& item) {
    return HasLocale(item, "Description");
}

std::string EnumTextKey(std::string_view typeName, std::string_view valueName, std::string_view key) {
    // Type "Color", value "Red" and key "Title" give "Color.Red@Title". The "@" is part of the
    // format, so changing DBText::Separator does not change these keys.
    return engine::text::Format("{0}.{1}@{2}", std::string(typeName), std::string(valueName), std::string(key));
}

}  // namespace DBTextUtils

}  // namespace mv8k::app
