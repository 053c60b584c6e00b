#pragma once

#include <string>

namespace mv8k::uikit {

// Takes rich-text tags out of a text before shaping and puts them back after. Indices count code points.
namespace RichTextFixer {

constexpr char32_t TagStart = U'<';
constexpr char32_t TagEnd = U'>';

struct TagCharacter {
    int position = 0;  // index in the untouched input text
    char32_t code = 0;
};

// Removes every tag (from '<' through the next '>', or to the end when none follows) and remembers its
// characters until restored or cleared.
void RemoveTags(std::u32string& buffer);
// Inserts each remembered character at its position, in remembering order, then forgets them. A position
// beyond the text, which shaping shortened, puts the character at the end.
void RestoreTags(std::u32string& buffer);
void Clear();
// The characters remembered now.
std::size_t tagCharacterCount();

}  // namespace RichTextFixer

}  // namespace mv8k::uikit
