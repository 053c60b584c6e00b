#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shaping passes for Arabic and Persian text. Buffers hold code points; every index and length here
// counts code points.
namespace mv8k::uikit::RtlShaping {

using Buffer = std::u32string;

std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);

// Whether the text holds a letter of a right-to-left script.
bool ContainsRtl(std::u32string_view text);
bool ContainsRtl(std::string_view utf8);

// The marks taken off by RemoveDiacritics, each at its index in the text it was taken from.
struct Diacritics {
    std::vector<std::pair<int, char32_t>> marks;
};
void RemoveDiacritics(Buffer& buffer, Diacritics& removed);
// Puts the marks back at their indices (at the end when the text became shorter) and forgets them.
void RestoreDiacritics(Buffer& buffer, Diacritics& removed);

// Contextual letter forms of `input` into `output`. Western digits become Eastern ones (Persian forms with
// `farsi`) unless `preserveNumbers`.
void ShapeLetters(const Buffer& input, Buffer& output, bool preserveNumbers, bool farsi);
// Joins lam and alef into their ligatures (the text gets shorter) and turns left-to-right runs inside
// right-to-left text, and mirrored brackets, so that reversing the whole result gives the order to draw.
void FixLigatures(const Buffer& input, Buffer& output, bool preserveNumbers, bool farsi);

}  // namespace mv8k::uikit::RtlShaping
