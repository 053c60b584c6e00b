/*
 * Converts text between UTF-8, UTF-32 code points and UTF-16 units. UTF-8 input goes through the
 * one Decode loop, and UTF-8 output is written one code point at a time by Append. Both replace
 * what is not a Unicode scalar value with U+FFFD, so bad input changes the text but raises no
 * error.
 */
#include "engine/core/text/utf.h"

namespace mv8k::engine::Utf {

std::u32string Decode(std::string_view text) {
    std::u32string result;
    Decode(text, result);
    return result;
}

void Decode(std::string_view text, std::u32string& result) {
    result.clear();
    // A code point takes at least one byte, so the byte count is an upper bound.
    result.reserve(text.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = byte(at);
        // The high bits of the lead byte give the length; 0xE2 >> 4 is 14, so three bytes. A stray
        // continuation byte or 0xF8 and above gives 0.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool ok = length > 0 && at + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const unsigned char next = byte(at + static_cast<std::size_t>(k));
            ok = (next & 0xC0) == 0x80;
            // For E2 82 AC, code goes 0x2, 0x82, 0x20AC.
            code = code << 6 | (next & 0x3F);
        }
        if (ok && (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) ok = false;
        // Overlong forms are refused, so a code point has just one accepted spelling: C0 80 does
        // not read as U+0000.
        if (ok && ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000)))
            ok = false;
        result += ok ? code : U'\uFFFD';
        // After an error only one byte is skipped, so a valid character right behind it survives:
        // E2 82 41 gives U+FFFD twice, then 'A'.
        at += ok ? static_cast<std::size_t>(length) : 1;
    }
}

void Append(std::string& text, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) code = 0xFFFD;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Encode(std::u32string_view codes) {
    std::string text;
    text.reserve(codes.size());
    for (char32_t code : codes) Append(text, code);
    return text;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (char32_t code : Decode(utf8)) {
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        Append(text, code);  // a lone surrogate becomes U+FFFD
    }
    return text;
}

}  // namespace mv8k::engine::Utf
