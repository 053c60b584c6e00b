/*
 * Feeds strings and settings to a text generator and checks the characters, lines and quads it
 * produces. Most tests start from a copy of the fixture's settings, change one or two of them,
 * populate and read the results, which the next Populate replaces; values needed for a comparison
 * are therefore saved first. Character indices count the tags' own letters, and positions are in
 * pixels with y growing upwards.
 */
#include "engine/ui/text/text_generator.h"

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/core/text/utf.h"
#include "engine/ui/text/text_markup.h"

namespace mv8k::engine {
namespace {

class TextGeneratorTest : public testing::Test {
protected:
    void SetUp() override { settings.font = Handle<Font>(Font::Get(Font::textFamily)); }
    // Fonts are reset before the object store, and SetUp fetches the font anew for the next test.
    void TearDown() override {
        Font::Reset();
        ObjectStore::Reset();
    }
    // A box roomy enough that short samples neither wrap nor get cut by accident. It returns a
    // copy, so a test can change it and leave the fixture's settings alone.
    TextGenerationSettings Wide() const {
        TextGenerationSettings s = settings;
        s.generationExtents = {2000, 500};
        return s;
    }
    // The quads' left edges of the characters that are drawn, pixels.
    std::vector<float> Lefts() const {
        std::vector<float> lefts;
        for (std::size_t v = 0; v < generator.verts().size(); v += 4) lefts.push_back(generator.verts()[v].position.x);
        return lefts;
    }
    TextGenerationSettings settings;
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, FourVerticesForEveryCharacterThatIsNotWhiteSpace) {
    struct Case {
        const char* text;
        int vertices;
    };
    // Counts are four for each character outside white space, tags included. In the sixth case the
    // bold part has 3 + 1 + 4 = 8 and the colour part 11 + 1 + 8 = 20, so 28; the space between
    // them adds none.
    const Case cases[] = {
        {"", 0},
        {"ab cd", 16},
        {"  \t", 0},
        {"a\nb\r\nc", 12},
        {"<b>x</b>", 4 * 8},  // tags keep their places, drawn as nothing
        {"<B>x</b> <color=RED>y</COLOR>", 4 * 28},
        {"<b>open", 4 * 7},  // unclosed: plain text
        {"a < b > c", 4 * 5},
        {"\u0633\u0644\u0627\u0645 \uFEB3\uFEE0\uFEFC\uFEE1", 4 * 8},  // Arabic letters and their forms
        {"x\u00A0y\u200Bz\u3000", 12},
        {"\xff\xfe", 8},  // broken bytes are characters too
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(generator.Populate(c.text, Wide())) << c.text;
        EXPECT_EQ(generator.vertexCount(), c.vertices) << c.text;
        // One entry more than there are code points: the last holds the cursor after the text. "ab
        // cd" gives 6 and an empty string 1. White space has an entry here though it has no quad.
        EXPECT_EQ(generator.characterCount(), static_cast<int>(Utf::Decode(c.text).size()) + 1) << c.text;
    }
}

TEST_F(TextGeneratorTest, WrapsAtTheLastSpaceBeforeTheWidth) {
    TextGenerationSettings s = Wide();
    s.fontSize = 20;
    ASSERT_TRUE(generator.Populate("one two three", s));
    // Index 7 is the space after "two", so the difference of the cursors is the width of "one
    // two".
    const float oneTwo = generator.characters()[7].cursorPos.x - generator.characters()[0].cursorPos.x;
    EXPECT_EQ(generator.lineCount(), 1);

    // Five pixels to spare hold the first two words but not "three". The space at the break stays
    // on the first line, so the second starts at index 8.
    s.generationExtents.x = oneTwo + 5;
    ASSERT_TRUE(generator.Populate("one two three", s));
    ASSERT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 8);
    EXPECT_LT(generator.lines()[1].topY, generator.lines()[0].topY);
    // Every quad stays within the width.
    for (const TextVertex& v : generator.verts()) EXPECT_LE(v.position.x, s.generationExtents.x / 2 + 1);

    s.generationExtents.x = 1;  // narrower than a letter: one character a line
    ASSERT_TRUE(generator.Populate("abc", s));
    EXPECT_EQ(generator.lineCount(), 3);

    // The width is still 1, but with overflow only the newline breaks the text. It is character
    // 13, so "four" starts at 14.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    ASSERT_TRUE(generator.Populate("one two three\nfour", s));
    EXPECT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 14);
}

TEST_F(TextGeneratorTest, TruncatesLinesThatDoNotFitTheHeight) {
    TextGenerationSettings s = Wide();
    s.fontSize = 20;
    // Room for one line at size 20 but not for two. Lines that are cut leave both the line count
    // and the vertices, so only the "a" remains.
    s.generationExtents.y = 30;
    ASSERT_TRUE(generator.Populate("a\nb\nc", s));
    EXPECT_EQ(generator.lineCount(), 1);
    EXPECT_EQ(generator.vertexCount(), 4);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    ASSERT_TRUE(generator.Populate("a\nb\nc", s));
    EXPECT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.vertexCount(), 12);
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
    TextGenerationSettings s = settings;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 8;
    s.resizeTextMaxSize = 200;
    s.generationExtents = {300, 60};
    const std::string text = "Best fit text";
    ASSERT_TRUE(generator.Populate(text, s));
    const int best = generator.fontSizeUsedForBestFit();
    EXPECT_GT(best, 8);
    EXPECT_LT(best, 200);

    TextGenerationSettings fixed = s;
    fixed.resizeTextForBestFit = false;
    fixed.horizontalOverflow = HorizontalWrapMode::Overflow;
    fixed.verticalOverflow = VerticalWrapMode::Overflow;
    // Measures the text unwrapped at a given size. That the size found fits and the next one up
    // does not shows it is the largest, not merely one that fits.
    const auto fits = [&](int size) {
        fixed.fontSize = size;
        return generator.GetPreferredWidth(text, fixed) <= 300 && generator.GetPreferredHeight(text, fixed) <= 60;
    };
    EXPECT_TRUE(fits(best));
    EXPECT_FALSE(fits(best + 1));

    s.generationExtents = {1, 1};  // nothing fits: the smallest size
    ASSERT_TRUE(generator.Populate(text, s));
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 8);
}

TEST_F(TextGeneratorTest, KerningNarrowsPairs) {
    TextGenerationSettings s = Wide();
    s.fontSize = 64;
    s.textAnchor = TextAnchor::UpperLeft;
    ASSERT_TRUE(generator.Populate("AV", s));
    // The distance from one cursor to the next is the advance of the A with the kerning of the
    // pair applied; the font's own advance for A, below, has none.
    const float kerned = generator.characters()[1].cursorPos.x - generator.characters()[0].cursorPos.x;
    CharacterInfo a;
    ASSERT_TRUE(settings.font->GetCharacterInfo('A', 64, FontStyle::Normal, a));
    EXPECT_LT(kerned, a.advance - 1);
    Font& font = *settings.font;
    const float av = font.GetKerning('A', 'V', 64, FontStyle::Normal);
    EXPECT_LT(av, 0);
    EXPECT_EQ(font.GetKerning('H', 'H', 64, FontStyle::Normal), 0);
    // Asked again, and at another size, each keeps its own answer.
    EXPECT_EQ(font.GetKerning('A', 'V', 64, FontStyle::Normal), av);
    // Kerning scales with the size and is not rounded to whole pixels, or half the size would not
    // give half the value this closely.
    EXPECT_NEAR(font.GetKerning('A', 'V', 32, FontStyle::Normal), av / 2, 1e-4f);
}

TEST_F(TextGeneratorTest, TagsInAnyLetterCaseStyleWhatTheyEnclose) {
    TextGenerationSettings s = Wide();
    s.fontSize = 20;
    // Indices used below: the first tag is 17 characters, so r is 17; 8 for its closing tag and 12
    // for the next put g at 38; w is 47 and L is 57. There is no white space, so a character's
    // quad starts at its index times 4.
    ASSERT_TRUE(generator.Populate("<COLOR=#FF000080>r</Color><color=Lime>g</color>w<SiZe=40>L</sIZE>", s));
    ASSERT_EQ(generator.vertexCount(), 4 * 65);
    const auto colorOf = [&](int character) {
        return generator.verts()[static_cast<std::size_t>(character) * 4].color;
    };
    EXPECT_EQ(colorOf(17), (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(colorOf(38), (Color{0, 1, 0, 1}));
    EXPECT_EQ(colorOf(47), (Color{1, 1, 1, 1}));
    const auto heightOf = [&](int character) {
        const auto v = generator.verts().subspan(static_cast<std::size_t>(character) * 4, 4);
        // Vertex 0 is at the top of the quad and vertex 3 at the bottom.
        return v[0].position.y - v[3].position.y;
    };
    EXPECT_GT(heightOf(57), heightOf(17) * 1.5f);

    // Bold is wider; broken and unknown tags stay text.
    ASSERT_TRUE(generator.Populate("<B>mmm</B>", s));
    // The tag takes indices 0 to 2 and the letters 3 to 5, so 6 is the cursor just after the last
    // m.
    const float bold = generator.characters()[6].cursorPos.x - generator.characters()[3].cursorPos.x;
    ASSERT_TRUE(generator.Populate("mmm", s));
    EXPECT_GT(bold, generator.characters()[3].cursorPos.x - generator.characters()[0].cursorPos.x);
    // A size that is no number, an unknown name, a colour of five digits, and a closing tag ahead
    // of its opening one.
    for (const char* text : {"<size=x>a</size>", "<colour=red>a</colour>", "<color=#12345>a</color>", "</b>a<b>"}) {
        ASSERT_TRUE(generator.Populate(text, s));
        for (const TextVertex& v : generator.verts()) EXPECT_EQ(v.color, (Color{1, 1, 1, 1})) << text;
        EXPECT_GT(generator.rectExtents().width, 60) << text;  // the tag is drawn
    }
}

TEST_F(TextGeneratorTest, NineAlignments) {
    TextGenerationSettings s = settings;
    s.fontSize = 20;
    s.generationExtents = {400, 200};
    s.pivot = {0, 0};
    for (int anchor = 0; anchor < 9; ++anchor) {
        s.textAnchor = static_cast<TextAnchor>(anchor);
        ASSERT_TRUE(generator.Populate("Mid", s));
        const Rect r = generator.rectExtents();
        // Anchors run left to right, then top to bottom. Anchor 5 gives across = 2 / 2 = 1 and up
        // = 1 - 1 / 2 = 0.5, so the text's right edge is held against 400 and its middle against
        // 100.
        const float across = static_cast<float>(anchor % 3) / 2, up = 1 - static_cast<float>(anchor / 3) / 2;
        EXPECT_NEAR(r.x + r.width * across, 400 * across, 4) << anchor;
        EXPECT_NEAR(r.y + r.height * up, 200 * up, 12) << anchor;
    }
}

TEST_F(TextGeneratorTest, LineSpacingScalesTheDistanceOfLines) {
    TextGenerationSettings s = Wide();
    s.fontSize = 20;
    ASSERT_TRUE(generator.Populate("a\nb", s));
    const float single = generator.lines()[0].topY - generator.lines()[1].topY;
    s.lineSpacing = 2;
    ASSERT_TRUE(generator.Populate("a\nb", s));
    EXPECT_NEAR(generator.lines()[0].topY - generator.lines()[1].topY, single * 2, 0.01f);
    // The preferred height is more than the distance between the two tops, as it also has to hold
    // the second line itself.
    EXPECT_GT(generator.GetPreferredHeight("a\nb", s), single * 2);
}

TEST_F(TextGeneratorTest, ScaleDrawsGlyphsAtTheScaledSize) {
    TextGenerationSettings s = Wide();
    s.fontSize = 20;
    ASSERT_TRUE(generator.Populate("H", s));
    const float one = generator.rectExtents().height;
    s.scaleFactor = 3;
    ASSERT_TRUE(generator.Populate("H", s));
    // The extents stay in scaled pixels. Quads cover whole pixels, so tripling a rounded height
    // can be off by a pixel or two.
    EXPECT_NEAR(generator.rectExtents().height, one * 3, 2);
}

TEST_F(TextGeneratorTest, WithoutAFontNothingIsGenerated) {
    // Fresh settings rather than the fixture's, which carry a font.
    TextGenerationSettings s;
    EXPECT_FALSE(generator.Populate("abc", s));
    EXPECT_EQ(generator.vertexCount(), 0);
}

}  // namespace
}  // namespace mv8k::engine
