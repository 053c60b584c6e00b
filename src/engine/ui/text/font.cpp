/*
 * Finds installed fonts, draws their characters into an atlas texture and measures text. Font::Get
 * opens a Font for a requested family; its Faces opens a face per style on first use, makes up a
 * bold or slant that the file lacks, and keeps a second set of faces for characters the family
 * doesn't have. GetCharacterInfo goes from character to face, outline, bitmap and atlas, while
 * GetAdvance and GetKerning measure without drawing; results are kept by character, size and
 * style. When the atlas grows or starts over, texture coordinates handed out earlier no longer
 * hold, and textureRebuilt is raised so that they can be fetched again.
 */
#include "engine/ui/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/text/internal/gpos_kerning.h"

#if defined(__SANITIZE_ADDRESS__)
// The font library drops a few blocks while it parses the system's configuration, once a process; the leak
// check passes over them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace mv8k::engine {

namespace {
constexpr int atlasWidth = 1024;
// Doubling the start height reaches the maximum exactly, after five steps: 128, 256, 512, 1024,
// 2048, 4096. Store relies on this when it tests for the largest size.
constexpr int atlasStartHeight = 128;
constexpr int atlasMaxHeight = 4096;
constexpr int glyphPadding = 2;           // pixels between glyphs, so that filtering never reads a neighbour
constexpr FT_Fixed italicShear = 0x3333;  // 0.2 in 16.16: about 11 degrees of slant for families without italics
constexpr int maxPixelSize = 1000;
static_assert(maxPixelSize < 1 << 10, "a kerning key keeps 10 bits for the size");

struct FreeType {
    FT_Library library = nullptr;
    FreeType() {
        FT_Init_FreeType(&library);
        FcInit();
    }
    ~FreeType() { FT_Done_FreeType(library); }
};

// The static and each Faces share ownership, so a font destroyed after the static at exit still
// finds the library alive for closing its faces.
std::shared_ptr<FreeType> Library() {
    static const auto library = std::make_shared<FreeType>();
    return library;
}

std::unordered_map<std::string, Handle<Font>>& Cache() {
    static std::unordered_map<std::string, Handle<Font>> cache;
    return cache;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool HasBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
bool HasItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

// bold and italic tell what the face really has, not what was asked for; Face::Open makes up the
// difference. index picks a face inside a file that holds several.
struct FontFile {
    std::string path;
    int index = 0;
    bool familyMatches = false;
    bool bold = false;
    bool italic = false;
};

// The system's best file for a family and style, and whether it belongs to that family at all.
FontFile Match(std::string_view family, bool bold, bool italic) {
    FontFile file;
    FcPattern* pattern = FcPatternCreate();
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern. It then returns
    // the nearest font even for an unknown family, which is why the family names are compared
    // below.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* text = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch) file.path = reinterpret_cast<char*>(text);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &text) == FcResultMatch; ++i)
            if (Lower(reinterpret_cast<char*>(text)) == Lower(family)) file.familyMatches = true;
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // A slant or weight that the configuration only makes up (a shear matrix, emboldening) is not the face's.
        FcMatrix* matrix = nullptr;
        FcBool embolden = FcFalse;
        const bool sheared = FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch;
        FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
        file.bold = weight >= FC_WEIGHT_DEMIBOLD && !embolden;
        file.italic = slant != FC_SLANT_ROMAN && !sheared;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// The family's own face of the style, else the nearest one that the missing style can be made from: the bold
// face sheared for a bold italic, the regular face emboldened or sheared.
FontFile MatchStyled(std::string_view family, FontStyle style) {
    const bool bold = HasBold(style), italic = HasItalic(style);
    const std::pair<bool, bool> tries[] = {{bold, italic}, {bold, false}, {false, italic}, {false, false}};
    for (const auto& [b, i] : tries) {
        if ((b && !bold) || (i && !italic)) continue;
        const FontFile file = Match(family, b, i);
        // The nearest match may be of another style, so the face has to be exactly what this try
        // asked for. A bold italic request in a family with just regular and bold faces fails the
        // first try and takes the bold face, which Face::Open then marks for shearing.
        if (file.familyMatches && file.bold == b && file.italic == i) return file;
    }
    return Match(family, false, false);
}

std::string FamilyOf(FT_Face face) {
    return face && face->family_name ? face->family_name : "";
}
}  // namespace

// One file at one style, with the styles that must be made up: emboldened outlines, sheared italics.
struct Face {
    FT_Face face = nullptr;
    bool embolden = false;
    bool shear = false;
    int size = 0;
    internal::GposKerning gpos;

    Face() = default;
    // The destructor closes the FT_Face, so a copy would close it twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (face) FT_Done_Face(face);
    }

    // On failure face is null and GlyphOf answers 0, so lookups pass on to the next face.
    bool Open(FT_Library library, const FontFile& file, FontStyle style) {
        if (file.path.empty() || FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
            face = nullptr;
            return false;
        }
        embolden = HasBold(style) && !file.bold;
        shear = HasItalic(style) && !file.italic;
        FT_ULong length = 0;
        // The first call, with a length of 0, asks for the table's size and the second reads it. A
        // font without the table leaves gpos empty, and KerningOf then turns to FT_Get_Kerning.
        if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG('G', 'P', 'O', 'S'), 0, nullptr, &length) == 0 && length > 0) {
            std::vector<uint8_t> table(length);
            if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG('G', 'P', 'O', 'S'), 0, table.data(), &length) == 0)
                gpos.Load(std::move(table));
        }
        return true;
    }
    void SetSize(int pixels) {
        // A face has one active size but serves requests of different sizes, so the size is set
        // again when it differs from the last.
        if (size == pixels) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        size = pixels;
    }
    uint32_t GlyphOf(char32_t code) const { return face ? FT_Get_Char_Index(face, code) : 0; }
};

// The state behind one Font: opened faces, cached measures and the layout of the atlas. library is
// declared before the faces because members are destroyed in reverse order, and the faces have to
// be closed while the library lives.
struct Font::Faces {
    struct Glyph {
        CharacterInfo info;
        int x = 0, y = 0, width = 0, height = 0;  // in the atlas, y from the bottom row
    };
    // A row of glyphs across the atlas; x is the next free column.
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };

    std::shared_ptr<FreeType> library = Library();
    std::string family;
    std::array<std::unique_ptr<Face>, 4> own;
    std::array<std::unique_ptr<Face>, 4> fallback;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;  // by both characters, size and style: texts laid out each frame
    std::array<int8_t, 128> asciiDrawn{};          // whether a face draws each ASCII character: 0 unknown, 1, -1
    std::vector<Shelf> shelves;
    int atlasHeight = atlasStartHeight;

    Face& Styled(std::array<std::unique_ptr<Face>, 4>& set, std::string_view name, FontStyle style) {
        auto& face = set[static_cast<std::size_t>(style)];
        // The Face is kept even if Open fails, so a missing font isn't searched for again at each
        // character.
        if (!face) {
            face = std::make_unique<Face>();
            face->Open(library->library, MatchStyled(name, style), style);
        }
        return *face;
    }
    // Room for a picture of width × height: on a shelf of similar height, else on a new shelf, else on the
    // lowest taller shelf with room, before the atlas grows; false when the atlas is full. The padding also keeps
    // glyphs off the atlas's edges: a glyph drawn between pixels blends with blank texels on every side, where at
    // an edge the driver would repeat the glyph's own outer texels instead.
    bool Place(int width, int height, int& x, int& y) {
        const auto onto = [&](Shelf& shelf) {
            if (shelf.x + width + glyphPadding > atlasWidth) return false;
            x = shelf.x;
            y = shelf.y;
            shelf.x += width + glyphPadding;
            return true;
        };
        // The limit keeps low glyphs off tall shelves at first: a glyph 20 high takes a shelf of
        // 20 to 20 + 6 + 2 = 28 rows.
        for (auto& shelf : shelves)
            if (shelf.height >= height && shelf.height <= height + height / 3 + 2 && onto(shelf)) return true;
        const int top = shelves.empty() ? glyphPadding : shelves.back().y + shelves.back().height + glyphPadding;
        if (top + height + glyphPadding <= atlasHeight && glyphPadding + width + glyphPadding <= atlasWidth) {
            shelves.push_back({top, height, glyphPadding + width + glyphPadding});
            x = glyphPadding;
            y = top;
            return true;
        }
        for (auto& shelf : shelves)
            if (shelf.height >= height && onto(shelf)) return true;
        return false;
    }
    // Copies a glyph's coverage into the atlas, which grows taller (rows so far stay where they are, bottom
    // first) or, at its largest, starts over; each of those counts a generation. False when it cannot fit.
    bool Store(Glyph& glyph, const uint8_t* coverage, int pitch, Texture& atlas, uint64_t& generation) {
        while (!Place(glyph.width, glyph.height, glyph.x, glyph.y)) {
            // Tested before growing or clearing, so that a glyph too large for even an empty atlas
            // of full size neither wipes the others nor keeps the loop going.
            if (glyph.width + 2 * glyphPadding > atlasWidth || glyph.height + 2 * glyphPadding > atlasMaxHeight)
                return false;
            if (atlasHeight >= atlasMaxHeight) {
                // Advances and kernings stay, as they don't refer to places in the atlas. Cleared
                // glyphs are drawn again when they are next asked for.
                glyphs.clear();
                shelves.clear();
                std::ranges::fill(atlas.pixels(), uint8_t{0});
            } else {
                // The old pixels are taken out before Resize. The width stays the same and rows
                // run from the bottom, so the old content is simply the start of the new buffer.
                std::vector<uint8_t> old = std::move(atlas.pixels());
                atlasHeight *= 2;
                atlas.Resize(atlasWidth, atlasHeight);
                std::ranges::copy(old, atlas.pixels().begin());
            }
            ++generation;
        }
        auto& pixels = atlas.pixels();
        for (int row = 0; row < glyph.height; ++row) {
            const uint8_t* source = coverage + static_cast<std::ptrdiff_t>(row) * pitch;
            // FreeType's bitmap starts at the top row and the atlas at the bottom one, so row 0
            // goes to y + height - 1.
            const auto y = static_cast<std::size_t>(glyph.y + glyph.height - 1 - row);
            for (int column = 0; column < glyph.width; ++column) {
                uint8_t* texel = &pixels[(y * atlasWidth + static_cast<std::size_t>(glyph.x + column)) * 2];
                texel[0] = 255;
                texel[1] = source[column];
            }
        }
        atlas.Apply();
        return true;
    }
    static CharacterInfo WithUv(const Glyph& g, const Texture& atlas) {
        // Coordinates are worked out at each request, not stored, since growing changes them: a
        // glyph at row 24 has v 24 / 128 = 0.1875 at first and 24 / 256 = 0.09375 after one
        // doubling.
        CharacterInfo result = g.info;
        const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
        result.uvMin = {static_cast<float>(g.x) / w, static_cast<float>(g.y) / h};
        result.uvMax = {static_cast<float>(g.x + g.width) / w, static_cast<float>(g.y + g.height) / h};
        return result;
    }
    Face& Own(FontStyle style) { return Styled(own, family, style); }
    Face& Fallback(FontStyle style) { return Styled(fallback, fallbackFamily, style); }
    // The face that draws a character: the family's own, else the fallback; nullptr when neither has it.
    Face* For(char32_t code, FontStyle style, uint32_t& glyph) {
        // The list is built before the loop runs, so the first lookup in a style opens both faces.
        // glyph ends as 0 when neither has the character.
        for (Face* face : {&Own(style), &Fallback(style)})
            if ((glyph = face->GlyphOf(code)) != 0) return face;
        return nullptr;
    }
};

Font& Font::Get(std::string_view family) {
    auto& cache = Cache();
    const std::string key = Lower(family);
    // The handle is tested as well as the entry, and a new font replaces one that is gone. A
    // family that isn't installed is cached under its own name with the fallback's face, so the
    // error isn't logged again while that font lives.
    if (const auto found = cache.find(key); found != cache.end() && found->second) return *found->second;
    Font& font = ObjectStore::Instance().New<Font>();
    if (!font.Open(family)) {
        Log::Error("Font \"{0}\" is not installed; drawing with \"{1}\" instead", std::string(family),
                   std::string(fallbackFamily));
        font.Open(fallbackFamily);
    }
    cache[key] = Handle<Font>(font);
    return font;
}

void Font::Reset() {
    Cache().clear();
}

std::string Font::FindFile(std::string_view family) {
    Library();
    const FontFile file = Match(family, false, false);
    return file.familyMatches ? file.path : std::string();
}

// Defined here, where Faces is complete, because destroying the pointer to it needs the full type.
Font::Font() = default;
Font::~Font() = default;

bool Font::Open(std::string_view family) {
    const FontFile file = Match(family, false, false);
    if (!file.familyMatches) return false;
    _faces = std::make_unique<Faces>();
    // The requested name is kept for matching the other styles later, while _family takes the name
    // the face gives itself.
    _faces->family = std::string(family);
    if (!_faces->Own(FontStyle::Normal).face) return false;
    _family = FamilyOf(_faces->Own(FontStyle::Normal).face);
    SetName(_family);
    return true;
}

bool Font::HasCharacter(char32_t code) const {
    if (!_faces) return false;
    uint32_t glyph = 0;
    if (code >= _faces->asciiDrawn.size()) return _faces->For(code, FontStyle::Normal, glyph);
    int8_t& drawn = _faces->asciiDrawn[code];
    if (drawn == 0) drawn = _faces->For(code, FontStyle::Normal, glyph) ? 1 : -1;
    return drawn > 0;
}

Texture& Font::texture() {
    if (!_texture) {
        Texture& texture = ObjectStore::Instance().New<Texture>();
        texture.SetName(_family + " glyphs");
        texture.Resize(atlasWidth, _faces ? _faces->atlasHeight : atlasStartHeight, TextureFormat::GreyAlpha8);
        _texture = Handle<Texture>(texture);
    }
    return *_texture;
}

FontMetrics Font::GetMetrics(int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    if (!_faces || !_faces->Own(style).face) return {};
    Face& face = _faces->Own(style);
    face.SetSize(pixelSize);
    // FreeType gives these in 1/64 pixel, so 1216 means 19 pixels. Its descender is negative below
    // the baseline and is returned as a positive depth.
    const FT_Size_Metrics& m = face.face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

float Font::GetKerning(char32_t left, char32_t right, int pixelSize, FontStyle style) {
    if (!_faces) return 0;
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    // 21 bits for each character (U+10FFFF is the last), 10 for the size, 2 for the style.
    if (left > 0x1fffff || right > 0x1fffff) return KerningOf(left, right, pixelSize, style);
    const uint64_t key = static_cast<uint64_t>(left) | static_cast<uint64_t>(right) << 21 |
                         static_cast<uint64_t>(pixelSize) << 42 | static_cast<uint64_t>(style) << 52;
    if (const auto found = _faces->kernings.find(key); found != _faces->kernings.end()) return found->second;
    const float kerning = KerningOf(left, right, pixelSize, style);
    _faces->kernings.emplace(key, kerning);
    return kerning;
}

float Font::KerningOf(char32_t left, char32_t right, int pixelSize, FontStyle style) {
    uint32_t a = 0, b = 0;
    Face* face = _faces->For(left, style, a);
    // Characters drawn by different faces have no common kerning table, so the pair gets 0.
    if (!face || face != _faces->For(right, style, b)) return 0;
    // Kerning is read in font units: -50 at 40 pixels with 1000 units to the em gives -2 pixels.
    // It doesn't depend on the size currently set on the face.
    const float perUnit = static_cast<float>(pixelSize) / static_cast<float>(face->face->units_per_EM);
    if (!face->gpos.empty())
        return static_cast<float>(face->gpos.Get(static_cast<uint16_t>(a), static_cast<uint16_t>(b))) * perUnit;
    if (!FT_HAS_KERNING(face->face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face->face, a, b, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) * perUnit;
}

namespace {
// The code starts at bit 0, the size at bit 21 and the style at bit 40. Glyphs and advances are
// both looked up by this key.
uint64_t GlyphKey(char32_t code, int pixelSize, FontStyle style) {
    return static_cast<uint64_t>(code) | static_cast<uint64_t>(pixelSize) << 21 | static_cast<uint64_t>(style) << 40;
}

// Loads the outline at the size, sheared and emboldened as the style needs; the advance in pixels.
bool LoadGlyph(Face& face, uint32_t index, int pixelSize, float& advance) {
    face.SetSize(pixelSize);
    // x gains 0.2 of y: a point 100 above the baseline moves about 20 to the right, and points on
    // the baseline stay put.
    FT_Matrix shear{0x10000, italicShear, 0, 0x10000};
    FT_Set_Transform(face.face, face.shear ? &shear : nullptr, nullptr);
    const bool loaded = FT_Load_Glyph(face.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0;
    // The transform stays on the face until it is replaced, so it is cleared even when loading
    // failed.
    FT_Set_Transform(face.face, nullptr, nullptr);
    if (!loaded) return false;
    FT_GlyphSlot slot = face.face->glyph;
    advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
    if (face.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // In 1/64 pixel, a 24th of the size: 48 pixels give 128, or 2 pixels. The minimum of 32,
        // half a pixel, applies below 12 pixels. The advance widens by the same amount, to make
        // room for the thicker strokes.
        const FT_Pos strength = std::max<FT_Pos>(32, pixelSize * 64 / 24);
        FT_Outline_Embolden(&slot->outline, strength);
        advance += static_cast<float>(strength) / 64.0f;
    }
    return true;
}
}  // namespace

float Font::GetAdvance(char32_t code, int pixelSize, FontStyle style) {
    if (!_faces) return 0;
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    const uint64_t key = GlyphKey(code, pixelSize, style);
    // A drawn glyph already knows its advance. Otherwise the outline is loaded but not rendered,
    // so measuring text takes no room in the atlas. A character that no face has is remembered
    // with advance 0.
    if (const auto found = _faces->glyphs.find(key); found != _faces->glyphs.end()) return found->second.info.advance;
    if (const auto found = _faces->advances.find(key); found != _faces->advances.end()) return found->second;
    uint32_t index = 0;
    float advance = 0;
    if (Face* face = _faces->For(code, style, index); face && !LoadGlyph(*face, index, pixelSize, advance)) advance = 0;
    _faces->advances.emplace(key, advance);
    return advance;
}

bool Font::GetCharacterInfo(char32_t code, int pixelSize, FontStyle style, CharacterInfo& info) {
    if (!_faces) return false;
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    const uint64_t key = GlyphKey(code, pixelSize, style);
    Texture& atlas = texture();
    if (const auto found = _faces->glyphs.find(key); found != _faces->glyphs.end()) {
        info = Faces::WithUv(found->second, atlas);
        return true;
    }
    uint32_t index = 0;
    Face* face = _faces->For(code, style, index);
    if (!face) return false;
    Faces::Glyph glyph;
    if (!LoadGlyph(*face, index, pixelSize, glyph.info.advance)) return false;
    // The slot belongs to the face and is overwritten by its next load, so what is needed later is
    // copied into glyph.
    FT_GlyphSlot slot = face->face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.info.hasPicture = glyph.width > 0 && glyph.height > 0;
    // Corners are relative to the pen on the baseline, y up: a bitmap_top of 15 with 20 rows puts
    // the lower edge at 15 - 20 = -5.
    glyph.info.minCorner = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - glyph.height)};
    glyph.info.maxCorner = {static_cast<float>(slot->bitmap_left + glyph.width), static_cast<float>(slot->bitmap_top)};
    bool rebuilt = false;
    // A space has no picture: it takes no place in the atlas but is still cached below with its
    // advance.
    if (glyph.info.hasPicture) {
        const uint64_t before = _atlasGeneration;
        if (!_faces->Store(glyph, bitmap.buffer, bitmap.pitch, atlas, _atlasGeneration)) return false;
        rebuilt = _atlasGeneration != before;
    }
    // Entered after Store, which may clear the map. The event comes last, so that a listener
    // asking for characters finds this one already cached.
    _faces->glyphs[key] = glyph;
    info = Faces::WithUv(glyph, atlas);
    if (rebuilt) textureRebuilt.Invoke();
    return true;
}

void Font::Describe(TypeBuilder<Font>& type) {
    type.Property("family", &Font::family);
}

}  // namespace mv8k::engine
