#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_text.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type.h"

namespace mv8k::app {

// Localised texts of records and keys. Formats are the composite formats of the invariant culture.
namespace DBTextUtils {

// The record's name, or name + "@" + key.
std::string GetTextKey(const IDBItem& item, std::string_view key);
// The text of the key, or the key itself when the table lacks it.
std::string Localize(std::string_view key);
template <class... Args>
requires(sizeof...(Args) > 0) std::string Localize(std::string_view key, const Args&... arguments) {
    return engine::text::Format(Localize(key), arguments...);
}
template <class... Args>
std::string GetText(const IDBItem& item, std::string_view key, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0)
        return Localize(GetTextKey(item, key));
    else
        return Localize(GetTextKey(item, key), arguments...);
}
bool IsLocalized(std::string_view key);
bool HasLocale(const IDBItem& item, std::string_view key);
// The text and true; else the default (the key itself when none is given) and false.
bool TryLocalize(std::string_view key, std::string& text);
bool TryLocalize(std::string_view key, std::string& text, std::string_view defaultText);
std::string GetTitle(const IDBItem& item);
bool HasTitle(const IDBItem& item);
std::string GetDescription(const IDBItem& item);
bool HasDescription(const IDBItem& item);

// The key "{type}.{value}@{key}" of an enumeration value, as built; not looked up.
std::string EnumTextKey(std::string_view typeName, std::string_view valueName, std::string_view key);
template <class E>
requires std::is_enum_v<E> std::string Localize(E value, std::string_view key) {
    const engine::Type* type = engine::TypeOf<E>();
    engine::Check(type != nullptr, "Enum text key of an unregistered enumeration");
    return EnumTextKey(type->name(), type->EnumName(static_cast<int64_t>(value)), key);
}

}  // namespace DBTextUtils

}  // namespace mv8k::app
