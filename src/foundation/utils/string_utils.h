#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mv8k::foundation::StringUtils {

// Texts are UTF-8; an absent text is the empty text.

// The 28 characters that count as white space, in table order.
std::span<const char32_t> WhitespaceChars();

inline bool IsNullOrEmpty(std::string_view s) {
    return s.empty();
}
// Equal texts, ignoring letter case when asked (invariant rules: simple case mapping of each character).
bool Equal(std::string_view str, std::string_view other, bool ignoreCase);
// False for an empty text; else true for an empty mask; else whether s holds mask, ignoring letter case.
bool ContainsMask(std::string_view s, std::string_view mask);
// The characters of s that do not occur in symbols, in order.
std::string RemoveSymbols(std::string_view s, std::string_view symbols);
bool IsWhitespace(char32_t code);

}  // namespace mv8k::foundation::StringUtils
