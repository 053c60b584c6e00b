#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/core/fault.h"
#include "engine/core/type.h"
#include "foundation/utils/string_utils.h"

namespace mv8k::foundation::EnumUtils {

namespace detail {
template <class E>
int32_t ToInt32(E value) {
    const auto raw = static_cast<std::underlying_type_t<E>>(value);
    engine::Check(std::in_range<int32_t>(raw), "Value {} was either too large or too small for an Int32",
                  static_cast<int64_t>(raw));
    return static_cast<int32_t>(raw);
}
}  // namespace detail

// True when the flag is 0, else when (value AND flag) > 0: bit 31 alone counts as not set.
template <class E, class F>
requires std::is_enum_v<E> && std::is_enum_v<F>
bool IsFlag(E enumValue, F enumFlag) {
    const int32_t flag = detail::ToInt32(enumFlag);
    return flag == 0 || (detail::ToInt32(enumValue) & flag) > 0;
}

// A member by name, from E's registered entries in ascending order of value (the first match wins).
// Digits are no member name. result is the value 0 of E when nothing matches.
template <class E>
requires std::is_enum_v<E>
bool TryParseEnum(std::string_view name, bool ignoreCase, E& result) {
    result = E{};
    if (name.empty()) return false;
    const engine::Type* type = engine::TypeOf<E>();
    if (!type) return false;
    const engine::EnumEntry* found = nullptr;
    for (const auto& entry : type->enumEntries())
        if ((!found || entry.value < found->value) && StringUtils::Equal(entry.name, name, ignoreCase)) found = &entry;
    if (!found) return false;
    result = static_cast<E>(found->value);
    return true;
}

}  // namespace mv8k::foundation::EnumUtils
