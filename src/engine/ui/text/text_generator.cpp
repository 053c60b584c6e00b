/*
 * Lays out marked-up text in pixels and writes its quads, character positions and lines. The text
 * is decoded and parsed once into the lent storage; a Layout then measures the glyphs at one size,
 * breaks them into lines and counts the lines that fit the height. Best fit repeats that step at
 * several sizes before Populate places the kept lines around the pivot through an Emitter. The
 * preferred sizes take the same path but stop after the layout. Layouts share the storage's
 * buffers, so only the latest one made there is valid.
 */
#include "engine/ui/text/text_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine_object.h"
#include "engine/core/log.h"
#include "engine/core/text/utf.h"
#include "engine/ui/text/text_markup.h"

namespace mv8k::engine {

namespace {
// Slack against float rounding, so a box exactly as wide as its text doesn't wrap it: a line of
// 100.005 still fits a width of 100.
constexpr float fitTolerance = 0.01f;  // pixels
constexpr int maxGeneratedPixelSize = 1000;

// One per markup character, tags included, so an index here is also the index into the markup and
// into the character positions. A tag keeps zero advance and zero metrics.
struct Glyph {
    char32_t code = 0;
    bool tag = false, space = false, newline = false;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    Color color{};
    float advance = 0;
    float kern = 0;  // with the character before on the same line
    FontMetrics metrics;
};

struct Line {
    int start = 0, end = 0;  // characters, end exclusive
    float width = 0;         // up to the last character that is not white space
    FontMetrics metrics;
};

// Whole pixels from 1 to the maximum: 14 units at scale 1.5 give 21, and 0 units still give 1.
int PixelSize(float units, float scale) {
    const float pixels = std::round(units * scale);
    if (!(pixels >= 1)) return 1;  // also NaN
    return pixels > maxGeneratedPixelSize ? maxGeneratedPixelSize : static_cast<int>(pixels);
}

// Markup can add bold or italic to the base style but not take it away: an Italic base with a bold
// tag gives BoldAndItalic.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bold = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    italic = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return bold && italic ? FontStyle::BoldAndItalic
           : bold         ? FontStyle::Bold
           : italic       ? FontStyle::Italic
                          : FontStyle::Normal;
}

bool ZeroWidth(char32_t code) {
    return code == 0x200B || code == 0xFEFF || code == 0x180E;
}

// Fills one Glyph per character with everything line breaking and drawing need, at the given base
// size. It does not draw glyphs into the atlas, so trying several sizes costs no atlas room
// through GetCharacterInfo.
void Measure(Font& font, const std::vector<MarkupCharacter>& markup, const TextGenerationSettings& s, int baseSize,
             std::vector<Glyph>& glyphs) {
    glyphs.assign(markup.size(), Glyph{});
    const Glyph* previous = nullptr;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const MarkupCharacter& m = markup[i];
        Glyph& g = glyphs[i];
        g.code = m.code;
        g.tag = m.tag;
        // A size from the markup replaces the base size, so such characters keep their size while
        // best fit tries others.
        g.pixelSize = PixelSize(static_cast<float>(m.size > 0 ? m.size : baseSize), s.scaleFactor);
        g.style = Combine(s.fontStyle, m.bold, m.italic);
        g.color = m.hasColor ? m.color : s.color;
        if (g.tag) continue;
        g.metrics = font.GetMetrics(g.pixelSize, g.style);
        g.newline = m.code == '\n';
        g.space = TextMarkup::IsWhitespace(m.code);
        // White space that no face has borrows the width of a plain space; another character
        // without a glyph keeps advance 0.
        if (g.newline || ZeroWidth(m.code))
            g.advance = 0;
        else if (font.HasCharacter(m.code))
            g.advance = font.GetAdvance(m.code, g.pixelSize, g.style);
        else if (g.space)
            g.advance = font.GetAdvance(U' ', g.pixelSize, g.style);
        // Kerning needs neighbours of the same size and style. Tags are passed over by the loop,
        // so a pair with only a tag between still kerns if both match.
        if (previous && !previous->newline && previous->pixelSize == g.pixelSize && previous->style == g.style)
            g.kern = font.GetKerning(previous->code, g.code, g.pixelSize, g.style);
        previous = &g;
    }
}

void CloseLine(std::vector<Line>& lines, const std::vector<Glyph>& glyphs, int start, int end,
               const FontMetrics& base) {
    Line line{start, end, 0, {}};
    float x = 0;
    bool any = false, first = true;
    for (int i = start; i < end; ++i) {
        const Glyph& g = glyphs[static_cast<std::size_t>(i)];
        if (g.tag) continue;
        // The first character's kerning belongs to its neighbour on the line before, so it is left
        // out here, as in Break and EmitLine.
        x += (first ? 0 : g.kern) + g.advance;
        first = false;
        if (!g.space) line.width = x;
        line.metrics.ascent = std::max(line.metrics.ascent, g.metrics.ascent);
        line.metrics.descent = std::max(line.metrics.descent, g.metrics.descent);
        line.metrics.lineHeight = std::max(line.metrics.lineHeight, g.metrics.lineHeight);
        any = true;
    }
    // A line that is empty or holds only tags takes the base metrics, so it still has a height.
    if (!any) line.metrics = base;
    lines.push_back(line);
}

// Lines at newlines and, when wrapping, at the last white space before the width is passed; a word wider
// than the width breaks between its characters. Whether a word was broken.
bool Break(const std::vector<Glyph>& glyphs, float width, bool wrap, const FontMetrics& base,
           std::vector<Line>& lines) {
    lines.clear();
    bool brokeWord = false;
    const int n = static_cast<int>(glyphs.size());
    int start = 0, lastBreak = -1;
    float x = 0;
    bool inLine = false;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = glyphs[static_cast<std::size_t>(i)];
        if (g.tag) continue;
        if (g.newline) {
            // The newline stays on the line it ends, which keeps the lines' character ranges
            // contiguous.
            CloseLine(lines, glyphs, start, i + 1, base);
            start = i + 1;
            x = 0;
            lastBreak = -1;
            inLine = false;
            continue;
        }
        const float step = (inLine ? g.kern : 0) + g.advance;
        // White space may run past the width without wrapping. Asking for inLine puts at least one
        // character on each line, so the loop moves forward however narrow the width is.
        if (!g.space && wrap && inLine && x + step > width + fitTolerance) {
            if (lastBreak > start) {
                CloseLine(lines, glyphs, start, lastBreak, base);
                start = lastBreak;
            } else {
                CloseLine(lines, glyphs, start, i, base);
                start = i;
                brokeWord = true;
            }
            // Steps back so that the loop resumes at the new line's start and measures the carried
            // word afresh. With advances of 10 and width 35, "ab cd" overflows at c (index 3); the
            // line closes as 0 to 3, and i becomes 2 before the increment.
            i = start - 1;
            x = 0;
            lastBreak = -1;
            inLine = false;
            continue;
        }
        x += step;
        inLine = true;
        if (g.space) lastBreak = i + 1;
    }
    // The rest is closed even when empty: empty text has one line, and text ending in a newline
    // has an empty last one.
    CloseLine(lines, glyphs, start, n, base);
    return brokeWord;
}

float LineStep(const Line& line, float spacing) {
    return line.metrics.lineHeight * spacing;
}

// The height of the first `count` lines.
float BlockHeight(const std::vector<Line>& lines, std::size_t count, float spacing) {
    // Spacing scales the step between lines but not the last line: two lines of 20 at spacing 1.5
    // take 30 + 20 = 50.
    float height = 0;
    for (std::size_t i = 0; i < count; ++i)
        height += i + 1 < count ? LineStep(lines[i], spacing) : lines[i].metrics.lineHeight;
    return height;
}

// How many lines to draw. Truncation drops whole lines, possibly all of them: two lines that need
// 50 in a height of 45 leave one.
std::size_t KeptLines(const std::vector<Line>& lines, const TextGenerationSettings& s, float height) {
    if (s.verticalOverflow == VerticalWrapMode::Overflow) return lines.size();
    std::size_t kept = 0;
    while (kept < lines.size() && BlockHeight(lines, kept + 1, s.lineSpacing) <= height + fitTolerance) ++kept;
    return kept;
}
// What laying out a text works in: kept between layouts, so that one allocates nothing once a text as long has
// been laid out.
struct Storage {
    std::u32string codes;
    std::vector<MarkupCharacter> markup;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
};

// The kept storage, lent to one layout at a time. A layout that starts while another holds it (a font whose
// atlas grows mid-way has other texts laid out) works in storage of its own. Main thread only.
class Lent {
public:
    // Moving the buffers out leaves the shared storage without them, so a nested layout can't
    // overwrite this one's glyphs. The nested one hands its storage back first, and the outer one
    // then replaces it.
    Lent() : storage(std::move(Spare())) {}
    ~Lent() { Spare() = std::move(storage); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

    Storage storage;

private:
    static Storage& Spare() {
        static Storage spare;
        return spare;
    }
};

// The text's characters with their styles.
const std::vector<MarkupCharacter>& MarkupOf(std::string_view text, bool richText, Storage& storage) {
    Utf::Decode(text, storage.codes);
    TextMarkup::Parse(storage.codes, richText, storage.markup);
    return storage.markup;
}

// Glyphs and lines at one size, in the storage: the layout before it there is overwritten.
struct Layout {
    // References into the storage, which must outlive the layout.
    std::vector<Glyph>& glyphs;
    std::vector<Line>& lines;
    bool brokeWord = false;
    std::size_t kept = 0;
    float width = 0, height = 0;  // pixels of the extents

    Layout(Storage& storage, Font& font, const TextGenerationSettings& s, int size, bool wrap)
        : glyphs(storage.glyphs), lines(storage.lines) {
        const std::vector<MarkupCharacter>& markup = storage.markup;
        width = s.generationExtents.x * s.scaleFactor;
        height = s.generationExtents.y * s.scaleFactor;
        Measure(font, markup, s, size, glyphs);
        // Metrics for lines without characters of their own, at the base size and style rather
        // than at a markup size.
        const FontMetrics base = font.GetMetrics(PixelSize(static_cast<float>(size), s.scaleFactor), s.fontStyle);
        brokeWord = Break(glyphs, width, wrap, base, lines);
        kept = KeptLines(lines, s, height);
    }
    float maxWidth() const {
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return widest;
    }
    // The whole text within the extents, whatever the overflow modes, and no word broken.
    bool Fits(bool wrap, float spacing) const {
        return BlockHeight(lines, lines.size(), spacing) <= height + fitTolerance && !brokeWord &&
               (wrap || maxWidth() <= width + fitTolerance);
    }
};

// The largest size from min to max at which the text fits; the smallest when none does.
int BestFitSize(Storage& storage, Font& font, const TextGenerationSettings& s, bool wrap) {
    // The upper bound is raised to the minimum if it lies below it, so at least one size is tried.
    int low = s.resizeTextMinSize, high = std::max(s.resizeTextMinSize, s.resizeTextMaxSize);
    int size = low;
    // Halves the range, which presumes that a text too big at one size is too big at larger ones.
    // From 10 to 40 it tries 25, then 33 if that fits. The storage ends up holding the last size
    // tried, not the chosen one, so the caller must lay out again.
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (Layout(storage, font, s, mid, wrap).Fits(wrap, s.lineSpacing)) {
            size = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return size;
}

// Writes the quads and character positions of lines.
struct Emitter {
    Font& font;
    const Layout& layout;
    std::vector<TextVertex>& verts;
    std::vector<TextCharacterInfo>& characters;
    // The bounds start inverted; if no picture is drawn they stay so, and Populate leaves the
    // extents empty.
    glm::vec2 lowest{std::numeric_limits<float>::max()};
    glm::vec2 highest{std::numeric_limits<float>::lowest()};

    // The pen after the line's last character.
    float EmitLine(const Line& line, float pen, float lineTop, float baseline) {
        bool first = true;
        for (int i = line.start; i < line.end; ++i) {
            const Glyph& g = layout.glyphs[static_cast<std::size_t>(i)];
            if (!g.tag && !first) pen += g.kern;
            characters[static_cast<std::size_t>(i)] = {{pen, lineTop}, g.tag ? 0 : g.advance};
            // Only the drawn position is rounded, while the pen keeps its fraction so that errors
            // don't add up: advances of 7.4 draw at 0, 7 and 15. Spaces write no quad, so vertices
            // can't be indexed by character.
            if (!g.space) Quad(g, std::round(pen), baseline);
            if (g.tag) continue;
            pen += g.advance;
            first = false;
        }
        return pen;
    }
    // Tags and characters without a picture get four vertices at one point.
    void Quad(const Glyph& g, float x, float baseline) {
        CharacterInfo info;
        if (g.tag || !font.GetCharacterInfo(g.code, g.pixelSize, g.style, info) || !info.hasPicture) {
            // The alpha of 0 and the single point make this quad invisible, yet it keeps the
            // vertex count a multiple of four.
            const TextVertex none{{x, baseline, 0}, {g.color.r, g.color.g, g.color.b, 0}, {0, 0}};
            verts.insert(verts.end(), 4, none);
            return;
        }
        const glm::vec2 a{x + info.minCorner.x, baseline + info.minCorner.y};
        const glm::vec2 b{x + info.maxCorner.x, baseline + info.maxCorner.y};
        // Corners go top left, top right, bottom right, bottom left, with y up.
        verts.push_back({{a.x, b.y, 0}, g.color, {info.uvMin.x, info.uvMax.y}});
        verts.push_back({{b.x, b.y, 0}, g.color, {info.uvMax.x, info.uvMax.y}});
        verts.push_back({{b.x, a.y, 0}, g.color, {info.uvMax.x, info.uvMin.y}});
        verts.push_back({{a.x, a.y, 0}, g.color, {info.uvMin.x, info.uvMin.y}});
        lowest = glm::min(lowest, a);
        highest = glm::max(highest, b);
    }
};
}  // namespace

bool TextGenerator::PopulateWithErrors(std::string_view text, const TextGenerationSettings& settings,
                                       const EngineObject* context) {
    if (Populate(text, settings)) return true;
    if (context)
        Log::Error(LogContext{context}, "Text of {0} has no font", context->name());
    else
        Log::Error("Text has no font");
    return false;
}

// Clears the old results first, so a failure leaves none behind. It returns false only for a
// missing font; empty text succeeds.
bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    _verts.clear();
    _characters.clear();
    _lines.clear();
    _extents = {};
    _fontSizeUsed = s.fontSize;
    if (!s.font) return false;
    Font& font = *s.font;
    Lent lent;
    const std::vector<MarkupCharacter>& markup = MarkupOf(text, s.richText, lent.storage);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    _fontSizeUsed = s.resizeTextForBestFit ? BestFitSize(lent.storage, font, s, wrap) : s.fontSize;
    const Layout layout(lent.storage, font, s, _fontSizeUsed, wrap);
    const auto& lines = layout.lines;

    // Positions are relative to the pivot: a pivot of 0.5 in a 200 by 100 box gives left -100 and
    // top 50.
    const float left = -s.pivot.x * layout.width;
    const float top = (1 - s.pivot.y) * layout.height;
    const int anchor = static_cast<int>(s.textAnchor);
    // The anchor counts in rows of three: 5 gives across 1 and down 0.5, so the line ends at the
    // right edge and the block sits in the middle.
    const float across = static_cast<float>(anchor % 3) / 2, down = static_cast<float>(anchor / 3) / 2;
    const float blockTop = top - (layout.height - BlockHeight(lines, layout.kept, s.lineSpacing)) * down;

    // One entry more than there are characters, for the pen's end position. Characters on dropped
    // lines keep default values.
    _characters.resize(markup.size() + 1);
    Emitter emitter{font, layout, _verts, _characters};
    float offset = 0;
    glm::vec2 end{left, blockTop};
    for (std::size_t l = 0; l < layout.kept; ++l) {
        const Line& line = lines[l];
        const FontMetrics& m = line.metrics;
        // The leading is split evenly above and below the glyphs: line top 50, ascent 15, descent
        // 4 and line height 23 put the baseline at 50 - 15 - 2 = 33.
        const float lineTop = blockTop - offset;
        // Baselines and line starts on whole pixels, so that each texel lands on one pixel.
        const float baseline = std::round(lineTop - m.ascent - (m.lineHeight - m.ascent - m.descent) / 2);
        const float step = LineStep(line, s.lineSpacing);
        _lines.push_back({line.start, static_cast<int>(std::round(m.lineHeight)), lineTop, step - m.lineHeight});
        offset += step;
        const float pen = std::round(left + (layout.width - line.width) * across);
        end = {emitter.EmitLine(line, pen, lineTop, baseline), lineTop};
    }
    _characters.back() = {end, 0};
    // When no line was kept, one entry of height 0 still marks where the text would start.
    if (_lines.empty()) _lines.push_back({0, 0, blockTop, 0});
    const glm::vec2 low = emitter.lowest, high = emitter.highest;
    if (low.x <= high.x) _extents = {low.x, low.y, high.x - low.x, high.y - low.y};
    return true;
}

// Measures without wrapping, so the extents don't matter. It uses the plain font size even when
// best fit is on.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0;
    Lent lent;
    MarkupOf(text, settings.richText, lent.storage);
    return Layout(lent.storage, *settings.font, settings, settings.fontSize, false).maxWidth();
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0;
    Lent lent;
    MarkupOf(text, settings.richText, lent.storage);
    const Layout layout(lent.storage, *settings.font, settings, settings.fontSize,
                        settings.horizontalOverflow == HorizontalWrapMode::Wrap);
    // Counts every line, not only the kept ones, so callers may pass a height of 0.
    return BlockHeight(layout.lines, layout.lines.size(), settings.lineSpacing);
}

}  // namespace mv8k::engine
