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
// Joins lam and alef into their ligatures (the text gets shorter) and, for text with right-to-left letters,
// puts the result in the order a left-to-right renderer draws it: a right-to-left line with its left-to-right
// runs (digits, Latin words) kept readable and its brackets mirrored.
void FixLigatures(const Buffer& input, Buffer& output, bool preserveNumbers, bool farsi);

}  // namespace mv8k::uikit::RtlShaping
