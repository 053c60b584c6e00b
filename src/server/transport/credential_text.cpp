/*
 * Finds credential values in JSON-like text with a small scanner instead of a parser, so it also
 * works on broken JSON or JSON inside other text. ForEachCredential walks the quoted strings,
 * tests those followed by a colon with IsCredentialKey and reports the span of the value. Contains
 * and Mask are built on that walk; ForLog drops the whole text where Mask replaces only the
 * values.
 */
#include "server/transport/credential_text.h"

#include <cctype>
#include <cstddef>

namespace mv8k::server::CredentialText {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The end of the JSON string whose opening quote is at `start` (one past its closing quote, or the end).
std::size_t StringEnd(std::string_view text, std::size_t start) {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        // Skips the escaped character, so the quote in \" does not end the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// The end of the value that starts at `i`: a string, or the run up to a delimiter. Objects and lists are
// masked whole.
std::size_t ValueEnd(std::string_view text, std::size_t i) {
    if (i >= text.size()) return i;
    if (text[i] == '"') return StringEnd(text, i);
    if (text[i] == '{' || text[i] == '[') {
        // Counts both kinds of bracket together, without checking that they match in kind.
        int depth = 0;
        for (std::size_t j = i; j < text.size(); ++j) {
            if (text[j] == '"') {
                // Strings are stepped over so that brackets inside them are not counted. The index
                // is left on the closing quote because the loop adds one.
                j = StringEnd(text, j) - 1;
            } else if (text[j] == '{' || text[j] == '[') {
                ++depth;
            } else if (text[j] == '}' || text[j] == ']') {
                if (--depth == 0) return j + 1;
            }
        }
        // Brackets that never close, as in a cut-off text, make the value run to the end.
        return text.size();
    }
    // Covers numbers, true, false, null and unquoted words.
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' &&
           !std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

// Walks the quoted keys of the text; `found` gets the span of each credential value, in order.
template <class F>
void ForEachCredential(std::string_view text, F found) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        const std::size_t end = StringEnd(text, i);
        // Cuts both quotes off: for "token" at 0 the end is 7 and the key is the 5 characters from
        // 1. A lone quote at the end of the text spans 1 character, and the test keeps the
        // subtraction from wrapping around.
        const std::string_view key = text.substr(i + 1, end - i >= 2 ? end - i - 2 : 0);
        const std::size_t colon = SkipBlanks(text, end);
        if (colon < text.size() && text[colon] == ':' && IsCredentialKey(key)) {
            const std::size_t value = SkipBlanks(text, colon + 1);
            const std::size_t valueEnd = ValueEnd(text, value);
            found(value, valueEnd);
            // In "token":, the value is empty and both ends are equal; the walk then goes on past
            // the delimiter.
            i = valueEnd > value ? valueEnd : value + 1;
        } else {
            // String values land here too, since no colon follows them.
            i = end;
        }
    }
}

}  // namespace

bool IsCredentialKey(std::string_view key) {
    constexpr std::string_view suffix = "token";
    if (EqualsIgnoreCase(key, "deviceId")) return true;
    // The size test keeps the subtraction from wrapping. "accessToken" matches, "tokens" does not.
    return key.size() >= suffix.size() && EqualsIgnoreCase(key.substr(key.size() - suffix.size()), suffix);
}

bool Contains(std::string_view text) {
    bool any = false;
    ForEachCredential(text, [&](std::size_t, std::size_t) { any = true; });
    return any;
}

std::string Mask(std::string_view text) {
    std::string masked;
    // Everything before this position is already in `masked`, either as it was or replaced.
    std::size_t copied = 0;
    ForEachCredential(text, [&](std::size_t value, std::size_t valueEnd) {
        masked.append(text.substr(copied, value - copied));
        // The quotes are part of the replacement, so numbers and objects also become a string:
        // {"token":12,"n":1} turns into {"token":"***","n":1}.
        masked.append("\"***\"");
        copied = valueEnd;
    });
    masked.append(text.substr(copied));
    return masked;
}

std::string ForLog(std::string_view text) {
    return Contains(text) ? std::string() : std::string(text);
}

}  // namespace mv8k::server::CredentialText
