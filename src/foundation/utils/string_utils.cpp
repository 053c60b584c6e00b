/*
 * Compares, searches and filters UTF-8 texts by code point. Next decodes one code point and moves
 * the position on; Decode, Equal and RemoveSymbols are built on it, and Lower folds case one code
 * to one code. Equal works straight on the bytes, while ContainsMask decodes both texts first so
 * that it can compare at each offset. Broken UTF-8 is no failure: it reads as U+FFFD and decoding
 * goes on.
 */
#include "foundation/utils/string_utils.h"

#include <algorithm>
#include <array>
#include <vector>

namespace mv8k::foundation::StringUtils {

namespace {
constexpr std::array<char32_t, 28> whitespaceChars = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680, 0x180E, 0x2000, 0x2001, 0x2002, 0x2003,
    0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};

// One code point from UTF-8; a broken sequence gives U+FFFD for its first byte.
char32_t Next(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The top bits of the lead byte give the length: 110 means 2, 1110 means 3, 11110 means 4. A
    // stray continuation byte gives 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The shifted mask keeps the lead's payload bits: for 0xC3 0x89, 0xC3 & 0x1F is 3, and 3 << 6
    // | 9 gives 0xC9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + static_cast<std::size_t>(i)) & 0xC0) != 0x80) {
            // Only the lead is used up, so the bytes after it are read again as possible leads.
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return code;
}

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < text.size();) codes.push_back(Next(text, at));
    return codes;
}

// Simple lower-case mapping for the Latin, Greek and Cyrillic letters; other characters map to themselves.
char32_t Lower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 && c != 0x17F) {
        // Capital and small letter are neighbours here, but which one is odd varies: 0x100 goes to
        // 0x101, 0x139 to 0x13A.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return oddUpper ? (c % 2 == 1 ? c + 1 : c) : (c % 2 == 0 ? c + 1 : c);
    }
    return c;
}

// The caller must keep at + b.size() within a.
bool SameIgnoringCase(const std::vector<char32_t>& a, std::size_t at, const std::vector<char32_t>& b) {
    for (std::size_t i = 0; i < b.size(); ++i)
        if (Lower(a[at + i]) != Lower(b[i])) return false;
    return true;
}
}  // namespace

std::span<const char32_t> WhitespaceChars() {
    return whitespaceChars;
}

bool IsWhitespace(char32_t code) {
    return std::ranges::find(whitespaceChars, code) != whitespaceChars.end();
}

bool Equal(std::string_view str, std::string_view other, bool ignoreCase) {
    if (!ignoreCase) return str == other;
    // Code by code without buffers: sound triggers are looked up by name in every frame. ASCII maps to ASCII
    // alone, so two ASCII bytes are compared as they stand.
    std::size_t a = 0, b = 0;
    while (a < str.size() && b < other.size()) {
        const auto x = static_cast<unsigned char>(str[a]), y = static_cast<unsigned char>(other[b]);
        if (x >= 0x80 || y >= 0x80) break;
        if (x != y && Lower(x) != Lower(y)) return false;
        ++a;
        ++b;
    }
    // The ASCII loop passed only whole one-byte characters, so both positions stand at the start
    // of a character.
    while (a < str.size() && b < other.size())
        if (Lower(Next(str, a)) != Lower(Next(other, b))) return false;
    return a == str.size() && b == other.size();
}

bool ContainsMask(std::string_view s, std::string_view mask) {
    if (s.empty()) return false;
    if (mask.empty()) return true;
    const auto text = Decode(s), pattern = Decode(mask);
    // The bound keeps SameIgnoringCase inside text; a mask longer than the text never enters the
    // loop.
    for (std::size_t at = 0; at + pattern.size() <= text.size(); ++at)
        if (SameIgnoringCase(text, at, pattern)) return true;
    return false;
}

std::string RemoveSymbols(std::string_view s, std::string_view symbols) {
    if (symbols.empty()) return std::string(s);
    const auto removed = Decode(symbols);
    std::string result;
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t start = at;
        const char32_t code = Next(s, at);
        // Copies the source bytes, not the decoded code, so a broken byte that is kept stays
        // unchanged.
        if (std::ranges::find(removed, code) == removed.end()) result.append(s.substr(start, at - start));
    }
    return result;
}

}  // namespace mv8k::foundation::StringUtils
