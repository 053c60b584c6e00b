#pragma once

#include <string>
#include <string_view>

// Conversions between the encodings of Unicode text. Texts are UTF-8 everywhere in the game; a malformed byte
// reads as one U+FFFD, and so does a lone surrogate.
namespace mv8k::engine::Utf {

std::u32string Decode(std::string_view utf8);
// The same into `codes`, whose storage is reused.
void Decode(std::string_view utf8, std::u32string& codes);
void Append(std::string& utf8, char32_t code);
std::string Encode(std::u32string_view codes);
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view units);

}  // namespace mv8k::engine::Utf
