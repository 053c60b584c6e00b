#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/ui/text/font.h"

namespace mv8k::engine {

class EngineObject;

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };

// What a text is drawn with. Sizes in units; the generator works in pixels, units × scaleFactor.
struct TextGenerationSettings {
    Handle<Font> font;
    Color color{1, 1, 1, 1};
    int fontSize = 14;
    float lineSpacing = 1;  // times the font's line height
    bool richText = true;
    float scaleFactor = 1;  // pixels per unit
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    // Best fit: the largest base size from min to max at which the whole text fits the extents without
    // breaking a word.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    glm::vec2 generationExtents{0};  // units
    glm::vec2 pivot{0.5f};           // the origin of the output within the extents

    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

struct TextVertex {
    glm::vec3 position{0};  // pixels from the pivot, y up
    Color color{1, 1, 1, 1};
    glm::vec2 uv{0};
};

// Pixels, y up from the pivot.
struct TextCharacterInfo {
    glm::vec2 cursorPos{0};  // the pen before the character, at the top of its line
    float charWidth = 0;     // its advance
};

struct TextLineInfo {
    int startCharIdx = 0;
    int height = 0;     // pixels
    float topY = 0;     // pixels
    float leading = 0;  // pixels added between this line and the next by the line spacing
};

// Lays text out into quads: pure, without a window. Four vertices for every character that is not white space
// (tags and characters no face has get four at one point), in character order, and none for white space, so
// vertex 4k belongs to the k-th such character. Neither shapes nor reorders: right-to-left text comes shaped.
// Characters are code points; there is one more character information than characters, for the end.
class TextGenerator {
public:
    // False (nothing generated) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    // The same, logging why against `context` when it fails.
    bool PopulateWithErrors(std::string_view text, const TextGenerationSettings& settings, const EngineObject* context);
    // Pixels the text needs, without wrapping for the width, wrapped in the extents for the height.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    std::span<const TextVertex> verts() const { return _verts; }
    std::span<const TextCharacterInfo> characters() const { return _characters; }
    std::span<const TextLineInfo> lines() const { return _lines; }
    int vertexCount() const { return static_cast<int>(_verts.size()); }
    int characterCount() const { return static_cast<int>(_characters.size()); }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    // The box of the drawn glyphs, pixels.
    Rect rectExtents() const { return _extents; }
    int fontSizeUsedForBestFit() const { return _fontSizeUsed; }

private:
    std::vector<TextVertex> _verts;
    std::vector<TextCharacterInfo> _characters;
    std::vector<TextLineInfo> _lines;
    Rect _extents;
    int _fontSizeUsed = 0;
};

}  // namespace mv8k::engine
