/*
 * Derives a screen property's name from its reference field's name by trimming both ends and
 * appending "Info".
 */
#include "forms/screens/ui_map_fields.h"

namespace mv8k::forms::UIMapUtils {

std::string ScreenPropertyName(std::string_view referenceField) {
    constexpr std::string_view suffix = "Reference";
    if (referenceField.starts_with('_')) referenceField.remove_prefix(1);
    // Either part may be absent: "shop" simply becomes "shopInfo".
    if (referenceField.ends_with(suffix)) referenceField.remove_suffix(suffix.size());
    return std::string(referenceField) + "Info";
}

}  // namespace mv8k::forms::UIMapUtils
