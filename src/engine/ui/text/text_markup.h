#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace mv8k::engine {

// One character of a text with the style its tags give it.
struct MarkupCharacter {
    char32_t code = 0;
    bool tag = false;  // part of a tag that took effect: drawn as nothing
    bool bold = false;
    bool italic = false;
    int size = 0;  // units; 0 for the text's own size
    bool hasColor = false;
    Color color{1, 1, 1, 1};
};

namespace TextMarkup {

// With rich text, <b>, <i>, <size=N> and <color=#rrggbb>, <color=#rrggbbaa> or <color=name> with their closing
// tags, in any letter case, style what they enclose. A tag that is unknown, malformed, unclosed or closed out
// of order is plain text. Into `result`, whose storage is reused.
void Parse(std::u32string_view text, bool richText, std::vector<MarkupCharacter>& result);

// The 28 characters that take no picture; they are drawn as no vertices.
bool IsWhitespace(char32_t code);

// A named colour of the colour tag (black, blue, cyan, green, grey, lime, magenta, orange, red, white, yellow
// and a few more), by lower-case name.
bool NamedColor(std::string_view name, Color& color);

}  // namespace TextMarkup

}  // namespace mv8k::engine
