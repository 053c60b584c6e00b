/*
 * Checks fonts from the lookup by family name down to the texels of the glyph atlas. Asking for a
 * glyph's info brings it into the atlas, and its texture coordinates hold only until the atlas
 * grows, so coordinates are asked for again after growth. Fonts are shared between callers, so the
 * fixture drops them after each test and the next one starts with a new atlas.
 */
#include "engine/ui/text/font.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_layout_types.h"

namespace mv8k::engine {
namespace {

class FontTest : public testing::Test {
protected:
    void TearDown() override {
        Font::Reset();
        ObjectStore::Reset();
    }
    // Gives the width of the glyph's quad at size 40, not its advance, so slant and stroke weight
    // show up in it.
    static float Width(Font& font, char32_t code, FontStyle style) {
        CharacterInfo info;
        EXPECT_TRUE(font.GetCharacterInfo(code, 40, style, info));
        return info.maxCorner.x - info.minCorner.x;
    }
};

TEST_F(FontTest, AMissingFamilyNamesItselfAndTheFallback) {
    std::vector<std::string> errors;
    const auto previous = Log::SetSink([&](LogLevel level, std::string_view line, const EngineObject*) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Font& font = Font::Get("No Such Family");
    // The sink is put back before the first assertion: it writes to a local list, and a failed
    // ASSERT would leave the test with the sink still in place.
    Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("No Such Family"), std::string::npos);
    EXPECT_NE(errors[0].find("DejaVu Sans"), std::string::npos);
    EXPECT_EQ(font.family(), "DejaVu Sans");
    EXPECT_EQ(&Font::Get("no such family"), &font);  // shared, in any letter case
}

TEST_F(FontTest, FamiliesFallBackForArabicAndMakeUpMissingStyles) {
    Font& inter = Font::Get(Font::textFamily);
    EXPECT_EQ(inter.family(), "Inter");
    EXPECT_TRUE(inter.HasCharacter(U'\u0633'));  // through the fallback face
    EXPECT_TRUE(inter.HasCharacter(U'\uFEB3'));
    EXPECT_FALSE(inter.HasCharacter(U'\u4E00'));
    // ASCII answers are kept once asked: each stays what the faces say.
    for (int ask = 0; ask < 2; ++ask) {
        // The first pass asks the faces and the second gets the kept answer, so a no has to be
        // kept as well as a yes.
        EXPECT_TRUE(inter.HasCharacter(U'A'));
        EXPECT_FALSE(inter.HasCharacter(U'\x01'));
    }

    // League Spartan has a bold face but no italic: the italic is sheared, so an upright stroke widens.
    Font& heading = Font::Get(Font::headingFamily);
    EXPECT_GT(Width(heading, 'I', FontStyle::Italic), Width(heading, 'I', FontStyle::Normal) + 4);
    EXPECT_GT(Width(heading, 'I', FontStyle::Bold), Width(heading, 'I', FontStyle::Normal));
    EXPECT_GT(Width(heading, 'I', FontStyle::BoldAndItalic), Width(heading, 'I', FontStyle::Bold) + 4);
    EXPECT_GT(heading.GetAdvance('m', 40, FontStyle::Bold), heading.GetAdvance('m', 40, FontStyle::Normal));
}

TEST_F(FontTest, TheAtlasGrowsAndTellsItsTexts) {
    Font& font = Font::Get(Font::textFamily);
    int rebuilt = 0;
    Subscription subscription = font.textureRebuilt.Subscribe([&] { ++rebuilt; });
    CharacterInfo first;
    ASSERT_TRUE(font.GetCharacterInfo('A', 24, FontStyle::Normal, first));
    const int height = font.texture().height();
    // Sizes 30 to 114 with 26 letters give up to 390 glyphs to fill the atlas; the loop ends after
    // the first size that made it grow.
    for (int size = 30; size < 120 && rebuilt == 0; size += 6)
        for (char32_t c = 'A'; c <= 'Z'; ++c) {
            CharacterInfo info;
            font.GetCharacterInfo(c, size, FontStyle::Normal, info);
        }
    EXPECT_GT(rebuilt, 0);
    EXPECT_GT(font.texture().height(), height);
    CharacterInfo again;
    ASSERT_TRUE(font.GetCharacterInfo('A', 24, FontStyle::Normal, again));
    // Growth adds height and leaves the width and the texels' places alone. A glyph whose far edge
    // is at row 32 would go from 32 / 128 = 0.25 to 32 / 256 = 0.125, while its u stays.
    EXPECT_EQ(again.uvMin.x, first.uvMin.x);
    EXPECT_LT(again.uvMax.y, first.uvMax.y);  // the same texels in a taller atlas
}

// A glyph drawn between pixels blends with the texels around its rectangle: they are blank and inside the
// atlas for every glyph, the first on a shelf and those at the atlas's edges among them.
TEST_F(FontTest, EveryGlyphHasBlankTexelsAroundIt) {
    Font& font = Font::Get(Font::headingFamily);
    std::vector<std::pair<char32_t, int>> asked;
    for (int size = 12; size <= 96; size += 12)
        for (char32_t c = 'A'; c <= 'Z'; ++c) asked.emplace_back(c, size);
    // Every glyph is requested before a coordinate is read: growth in the middle would change the
    // texture's height and make earlier coordinates stale.
    for (const auto& [code, size] : asked) {
        CharacterInfo info;
        font.GetCharacterInfo(code, size, FontStyle::Bold, info);
    }
    const Texture& atlas = font.texture();
    const int w = atlas.width(), h = atlas.height();
    // A texel takes two bytes, the second being alpha: with a width of 256, texel (3, 2) has it at
    // (2 * 256 + 3) * 2 + 1 = 1031.
    const auto alpha = [&](int x, int y) { return atlas.pixels()[(static_cast<std::size_t>(y) * w + x) * 2 + 1]; };
    int edgeTexels = 0;
    for (const auto& [code, size] : asked) {
        CharacterInfo info;
        ASSERT_TRUE(font.GetCharacterInfo(code, size, FontStyle::Bold, info));
        // uvMin marks the glyph's first texel and uvMax the one past its last. For a glyph on
        // columns 5 to 9, x0 becomes 4 and x1 becomes 10, the columns just outside. Rounding
        // absorbs the float error of the product.
        const int x0 = static_cast<int>(std::lround(info.uvMin.x * w)) - 1;
        const int y0 = static_cast<int>(std::lround(info.uvMin.y * h)) - 1;
        const int x1 = static_cast<int>(std::lround(info.uvMax.x * w));
        const int y1 = static_cast<int>(std::lround(info.uvMax.y * h));
        ASSERT_GE(x0, 0) << static_cast<char>(code) << size;
        ASSERT_GE(y0, 0) << static_cast<char>(code) << size;
        ASSERT_LT(x1, w) << static_cast<char>(code) << size;
        ASSERT_LT(y1, h) << static_cast<char>(code) << size;
        for (int x = x0; x <= x1; ++x) edgeTexels += (alpha(x, y0) != 0) + (alpha(x, y1) != 0);
        for (int y = y0; y <= y1; ++y) edgeTexels += (alpha(x0, y) != 0) + (alpha(x1, y) != 0);
    }
    EXPECT_EQ(edgeTexels, 0);
}

TEST_F(FontTest, TextAndLayoutTypesAreRegistered) {
    RegisterTextAndLayoutTypes();
    for (const char* name : {"Engine.UI.Text", "Engine.UI.HorizontalLayoutGroup", "Engine.UI.VerticalLayoutGroup",
                             "Engine.UI.GridLayoutGroup", "Engine.UI.LayoutElement", "Engine.UI.ContentSizeFitter",
                             "Engine.UI.AspectRatioFitter", "Engine.TextAnchor"})
        EXPECT_NE(Types().Find(name), nullptr) << name;
    const Type* text = Types().Find("Text");
    ASSERT_NE(text, nullptr);
    for (const char* member : {"text", "font", "fontSize", "alignment", "resizeTextForBestFit", "lineSpacing"})
        EXPECT_NE(text->FindMember(member), nullptr) << member;
    const Type* grid = Types().Find("GridLayoutGroup");
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->FindMember("paddingLeft"), nullptr);
    EXPECT_NE(grid->FindMember("childAlignment"), nullptr);
    // TearDown doesn't reset the type registry, so this test does it itself.
    TypeRegistry::Reset();
}

}  // namespace
}  // namespace mv8k::engine
