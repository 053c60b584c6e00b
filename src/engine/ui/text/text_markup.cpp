/*
 * Turns text with style tags into one styled record per character. Parse copies the characters,
 * lets FindTags collect the tags that are properly paired, then walks the text once and keeps the
 * current style in counters and stacks. FindTags cuts out what stands between angle brackets and
 * hands it, lowered to ASCII, to Recognise, which accepts or refuses it as a whole. Since only
 * matched pairs come back, in text order, Parse can pop its stacks without testing them.
 */
#include "engine/ui/text/text_markup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace mv8k::engine::TextMarkup {

namespace {
constexpr std::array<char32_t, 28> whitespace = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680, 0x180E, 0x2000, 0x2001, 0x2002, 0x2003,
    0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};

enum class TagKind : uint8_t { Bold, Italic, Size, Color };

// The range is half open: end is one past the '>', so the "<b>" that begins a text has start 0 and
// end 3.
struct Tag {
    std::size_t start = 0, end = 0;  // characters of the tag, '<' to '>' inclusive
    TagKind kind = TagKind::Bold;
    bool closing = false;
    int size = 0;
    Color color{};
    // Set only once the tag has found its partner; FindTags drops the others.
    bool valid = false;
};

char32_t Lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Gives exactly one byte per character. Anything outside ASCII becomes 0x7f, which occurs in no
// tag name, colour name or number, so such a body is refused.
std::string Ascii(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) result += c < 128 ? static_cast<char>(Lower(c)) : '\x7f';
    return result;
}

// Capitals need no case here because Ascii has lowered them; -1 marks a character that is no hex
// digit.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view value) {
    Color color;
    if (value.empty()) return std::nullopt;
    if (value[0] != '#') {
        if (NamedColor(value, color)) return color;
        return std::nullopt;
    }
    value.remove_prefix(1);
    // An even length also guarantees that value[i + 1] exists in the loop below.
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // Alpha starts at 1 and is overwritten only by an eight-digit value. "#ff8000" gives 255/255 =
    // 1, 128/255 = about 0.502, 0 and alpha 1.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < value.size(); i += 2) {
        const int high = Hex(value[i]), low = Hex(value[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The tag that the text between '<' and '>' names, if any.
std::optional<Tag> Recognise(std::string_view body) {
    Tag tag;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    static constexpr std::array<std::pair<std::string_view, TagKind>, 4> names = {
        {{"b", TagKind::Bold}, {"i", TagKind::Italic}, {"size", TagKind::Size}, {"color", TagKind::Color}}};
    const std::size_t equals = body.find('=');
    // Without '=' the position is npos, and substr then yields the whole body as the name.
    const std::string_view name = body.substr(0, equals);
    const auto found = std::ranges::find(names, name, &std::pair<std::string_view, TagKind>::first);
    if (found == names.end()) return std::nullopt;
    tag.kind = found->second;
    const bool takesValue = !tag.closing && (tag.kind == TagKind::Size || tag.kind == TagKind::Color);
    // A value is required on an opening size or color and forbidden elsewhere, so "<size>",
    // "<b=1>" and "</size=3>" all stay text.
    if (takesValue != (equals != std::string_view::npos)) return std::nullopt;
    if (!takesValue) return tag;
    std::string_view value = body.substr(equals + 1);
    // Quotes are removed only as a pair; the length test keeps a single quote mark from counting
    // as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (tag.kind == TagKind::Color) {
        const auto color = ParseColor(value);
        if (!color) return std::nullopt;
        tag.color = *color;
        return tag;
    }
    // At most four characters, all digits by the next check, keep stoi from throwing or
    // overflowing: the largest size is 9999.
    if (value.empty() || value.size() > 4) return std::nullopt;
    for (const char c : value)
        if (c < '0' || c > '9') return std::nullopt;
    tag.size = std::stoi(std::string(value));
    // Zero is refused because a size of 0 in MarkupCharacter means the text's own size.
    if (tag.size <= 0) return std::nullopt;
    return tag;
}

std::vector<Tag> FindTags(std::u32string_view text) {
    std::vector<Tag> tags;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        // Stopping at either bracket lets a stray '<' pass as text: in "a<b<i>" the search from
        // the first '<' meets another '<', and the scan goes on to find "<i>".
        const std::size_t close = text.find_first_of(U"<>", i + 1);
        if (close == std::u32string_view::npos || text[close] != '>') continue;
        if (auto tag = Recognise(Ascii(text.substr(i + 1, close - i - 1)))) {
            tag->start = i;
            tag->end = close + 1;
            tags.push_back(*tag);
            i = close;
        }
    }
    // A closing tag takes effect only on the innermost open tag of its kind; the rest stay text.
    std::vector<std::size_t> open;
    // Open tags form a stack, and a closing tag that does not match the top is skipped without
    // popping. In "<b><i>x</b></i>" the "</b>" meets i on top and is ignored, "</i>" then matches,
    // so only the italic pair takes effect. An unclosed inner tag likewise keeps the outer one
    // from closing.
    for (std::size_t t = 0; t < tags.size(); ++t) {
        if (!tags[t].closing) {
            open.push_back(t);
        } else if (!open.empty() && tags[open.back()].kind == tags[t].kind) {
            tags[open.back()].valid = tags[t].valid = true;
            open.pop_back();
        }
    }
    // Erasing keeps the order, so the remaining tags are sorted by start and nest correctly, which
    // Parse relies on.
    std::erase_if(tags, [](const Tag& tag) { return !tag.valid; });
    return tags;
}
}  // namespace

bool IsWhitespace(char32_t code) {
    return std::ranges::find(whitespace, code) != whitespace.end();
}

// The match is exact, so the caller lowers the name first. On false, color is left untouched.
bool NamedColor(std::string_view name, Color& color) {
    static constexpr std::array<std::pair<std::string_view, Color>, 21> named = {{
        {"aqua", {0, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"green", {0, 0.502f, 0, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"maroon", {0.502f, 0, 0, 1}},
        {"navy", {0, 0, 0.502f, 1}},
        {"olive", {0.502f, 0.502f, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.502f, 0, 0.502f, 1}},
        {"red", {1, 0, 0, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"teal", {0, 0.502f, 0.502f, 1}},
        {"white", {1, 1, 1, 1}},
    }};
    if (name == "yellow") {
        color = {1, 0.922f, 0.016f, 1};
        return true;
    }
    const auto found = std::ranges::find(named, name, &std::pair<std::string_view, Color>::first);
    if (found == named.end()) return false;
    color = found->second;
    return true;
}

// The result has one entry per character of the text, tags included, so indices in both agree.
void Parse(std::u32string_view text, bool richText, std::vector<MarkupCharacter>& result) {
    result.assign(text.size(), MarkupCharacter{});
    for (std::size_t i = 0; i < text.size(); ++i) result[i].code = text[i];
    if (!richText) return;
    // Counters rather than flags, so that in nested "<b><b>" the first closing tag does not end
    // the bold.
    int bold = 0, italic = 0;
    std::vector<int> sizes;
    std::vector<Color> colors;
    std::size_t next = 0;
    const std::vector<Tag> tags = FindTags(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tags are sorted and do not overlap, so comparing with the next one is enough.
        if (next < tags.size() && tags[next].start == i) {
            const Tag& tag = tags[next++];
            const int step = tag.closing ? -1 : 1;
            switch (tag.kind) {
                case TagKind::Bold: bold += step; break;
                case TagKind::Italic: italic += step; break;
                case TagKind::Size:
                    // The innermost size wins and closing it restores the one around it:
                    // "<size=20>a<size=30>b</size>c</size>" gives a 20, b 30 and c 20.
                    if (tag.closing)
                        sizes.pop_back();
                    else
                        sizes.push_back(tag.size);
                    break;
                case TagKind::Color:
                    if (tag.closing)
                        colors.pop_back();
                    else
                        colors.push_back(tag.color);
                    break;
            }
            // Marks the whole tag as soon as its '<' is reached. Its characters keep their entries
            // and also receive the style that holds after the tag.
            for (std::size_t k = tag.start; k < tag.end; ++k) result[k].tag = true;
        }
        MarkupCharacter& c = result[i];
        c.bold = bold > 0;
        c.italic = italic > 0;
        c.size = sizes.empty() ? 0 : sizes.back();
        c.hasColor = !colors.empty();
        if (c.hasColor) c.color = colors.back();
    }
}

}  // namespace mv8k::engine::TextMarkup
