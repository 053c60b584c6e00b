#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/engine_object.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace mv8k::engine {

class Texture;
template <class T>
class TypeBuilder;

enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldAndItalic };

// A glyph as the font drew it into its atlas. Pixels, y up, relative to the pen on the baseline.
struct CharacterInfo {
    float advance = 0;
    glm::vec2 minCorner{0};  // of the picture
    glm::vec2 maxCorner{0};
    glm::vec2 uvMin{0};  // in the atlas
    glm::vec2 uvMax{0};
    bool hasPicture = false;  // false for blanks and for characters that no face has
};

// Pixels at one size: ascent above the baseline, descent below it (positive), the distance of two baselines.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

// A family of the system's fonts with its styles and a fallback face for the characters it lacks (Arabic and
// Persian in the Latin families). Glyphs are drawn on demand into one atlas at the very pixel size asked, so
// text is crisp at any scale.
class Font : public EngineObject {
public:
    // The family for headings and figures, for text, and for every character that another family lacks.
    static constexpr std::string_view headingFamily = "League Spartan";
    static constexpr std::string_view textFamily = "Inter";
    static constexpr std::string_view fallbackFamily = "DejaVu Sans";

    // The shared font of a family (any letter case). A family that is not installed logs an error naming it
    // and the fallback family, and gives the fallback.
    static Font& Get(std::string_view family);
    static void Reset();
    // The file of a family's regular face; empty when the family is not installed.
    static std::string FindFile(std::string_view family);

    Font();
    ~Font() override;

    const std::string& family() const { return _family; }
    // Whether the family itself or its fallback has a glyph for the character.
    bool HasCharacter(char32_t code) const;
    // Draws the glyph into the atlas when it is not there yet. The atlas may grow, which changes the texture
    // coordinates of every glyph and raises textureRebuilt. False for a character that no face has.
    bool GetCharacterInfo(char32_t code, int pixelSize, FontStyle style, CharacterInfo& info);
    // The pen's advance after a character, pixels, without drawing it; 0 for a character that no face has.
    float GetAdvance(char32_t code, int pixelSize, FontStyle style);
    // The change of the pen's advance between two characters, pixels (negative narrows).
    float GetKerning(char32_t left, char32_t right, int pixelSize, FontStyle style);
    FontMetrics GetMetrics(int pixelSize, FontStyle style);

    Texture& texture();
    Event<> textureRebuilt;
    // Grows each time the atlas grows or starts over: texture coordinates taken before are stale.
    uint64_t atlasGeneration() const { return _atlasGeneration; }

    static void Describe(TypeBuilder<Font>& type);

private:
    struct Faces;
    bool Open(std::string_view family);
    // GetKerning worked out from the faces, without the kept answers.
    float KerningOf(char32_t left, char32_t right, int pixelSize, FontStyle style);

    std::string _family;
    std::unique_ptr<Faces> _faces;
    Handle<Texture> _texture;
    uint64_t _atlasGeneration = 0;
};

}  // namespace mv8k::engine
