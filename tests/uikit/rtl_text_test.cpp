/*
 * Checks right-to-left text from the shaping of single strings up to the choice of when to shape.
 * RtlFixer turns UTF-8 input into code points in the order they are drawn from the left, and takes
 * rich text tags out or puts them back around the result. RtlHelper wraps this for a text field:
 * it leaves other text alone unless forced, and its own result runs the opposite way to the
 * fixer's. RtlUtils decides on forcing from the language.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/db/db_text.h"
#include "app/db/language_info.h"
#include "uikit/text/rich_text_fixer.h"
#include "uikit/text/rtl_fixer.h"
#include "uikit/text/rtl_helper.h"
#include "uikit/text/rtl_shaping.h"

namespace mv8k::uikit {
namespace {

// Each call starts from an empty output, so a result never carries over from the case before.
std::u32string Fix(const std::string& input, TagResolveMode mode, bool preserveNumbers = true, bool farsi = true) {
    std::u32string output;
    RtlFixer::FixRtl(input, output, farsi, mode, preserveNumbers);
    return output;
}

// "سلام": seen, lam, alef, meem. Seen takes its initial form, lam and alef become one final ligature, meem
// stands alone: four letters shaped into three, here in the order they are drawn from the left.
const std::u32string salam = U"\uFEE1\uFEFC\uFEB3";

TEST(RtlFixerTest, ShapesTagsLigaturesDigitsAndMarks) {
    struct Case {
        const char* name;
        std::string input;
        TagResolveMode mode;
        bool preserveNumbers;
        std::u32string expected;
    };
    // Expected strings read from the left, so what was typed last comes first: the space after the
    // word leads the result, and "123" stands before the letters with its digits in their usual
    // order.
    const Case cases[] = {
        {"letters and a ligature", "سلام", TagResolveMode::None, true, salam},
        {"tags kept around the shortened text", "<b>سلام</b>", TagResolveMode::Fix, true, U"<b>" + salam + U"</b>"},
        {"tags dropped", "<color=#ff0>سلام</color>", TagResolveMode::Remove, true, salam},
        {"upper-cased tags kept as they are", "<B>سلام</B>", TagResolveMode::Fix, true, U"<B>" + salam + U"</B>"},
        {"an unclosed tag comes back at the end", "سلام <b", TagResolveMode::Fix, true, U" " + salam + U"<b"},
        {"an unclosed tag is dropped", "سلام <b", TagResolveMode::Remove, true, U" " + salam},
        {"digits read left to right", "سلام 123", TagResolveMode::Remove, true, U"123 " + salam},
        {"Persian digits", "سلام 123", TagResolveMode::Remove, false, U"\u06F1\u06F2\u06F3 " + salam},
        {"a bracket mirrored", "(سلام)", TagResolveMode::None, true, U"(" + salam + U")"},
        // Meem with a fatha: the mark is taken off for shaping and comes back after its letter.
        {"a diacritic restored", "مَن", TagResolveMode::None, true, U"\uFEE6\uFEE3\u064E"},
        {"a lone greater-than is text", "a > b", TagResolveMode::Fix, true, U"a > b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fix(c.input, c.mode, c.preserveNumbers), c.expected) << c.name;
        // The count is static and so shared between calls. Tag characters left in it by one case
        // could leak into the next, so it must be back at zero after each.
        EXPECT_EQ(RichTextFixer::tagCharacterCount(), 0u) << c.name;
    }
}

TEST(RtlFixerTest, PersianLettersAllTakePresentationForms) {
    const std::u32string shaped = Fix("سلام دنیا", TagResolveMode::Fix);
    // The range spans both blocks of Arabic presentation forms. Plain Arabic letters lie in the
    // 0x0600 block, so one that was left unshaped fails here.
    for (char32_t c : shaped) EXPECT_TRUE(c == U' ' || (c >= 0xFB50 && c <= 0xFEFF)) << std::hex << unsigned(c);
    EXPECT_NE(shaped.find(U'\uFBFF'), std::u32string::npos);  // Persian yeh, medial form
}

TEST(RtlHelperTest, ShapesOnlyRightToLeftTextUnlessForced) {
    RtlHelper helper;
    helper.UpdateText("Hello");
    EXPECT_EQ(helper.text(), "Hello");
    EXPECT_FALSE(helper.hasRtl());

    helper.force = true;
    // Changing a setting is enough to ask for an update, even though the text is the same.
    EXPECT_TRUE(helper.NeedUpdate());
    helper.UpdateText("Hello");
    // The fixer keeps Latin letters in reading order and the helper turns the whole result round,
    // hence the reversed word.
    EXPECT_EQ(helper.text(), "olleH");
    EXPECT_TRUE(helper.isForcedRtl());
    // The forced flag tells why the text was shaped; this one still reports on the letters
    // themselves, and "Hello" has none that run right to left.
    EXPECT_FALSE(helper.isRtlText());

    helper.force = false;
    helper.tagResolveMode = TagResolveMode::Remove;
    helper.UpdateText("<b>سلام</b> 42");
    EXPECT_TRUE(helper.hasRtl());
    // This is the drawn order "42 " plus the word, turned round as a whole: the word comes first,
    // in reversed drawing order, and 42 is held as "24".
    EXPECT_EQ(RtlShaping::ToCodePoints(helper.text()), std::u32string(salam.rbegin(), salam.rend()) + U" 24");
    // The update has taken up the new force and tagResolveMode values, so nothing is pending.
    EXPECT_FALSE(helper.NeedUpdate());

    // An empty text leaves the flags as they were.
    helper.UpdateText("");
    EXPECT_EQ(helper.text(), "");
    EXPECT_TRUE(helper.hasRtl());
}

TEST(RtlUtilsTest, ForcingFollowsTheCurrentLanguage) {
    // The current language is static state. It is cleared here so that one left by another test
    // cannot decide the first check, and again at the end for the tests that follow.
    app::DBText::Reset();
    EXPECT_FALSE(RtlUtils::NeedForceRtl());
    auto language = std::make_shared<app::LanguageInfo>();
    language->isRtl = true;
    EXPECT_TRUE(RtlUtils::NeedForceRtl(language.get()));
    EXPECT_FALSE(RtlUtils::NeedForceRtl(nullptr));
    app::DBText::SetCurrentLanguage(language);
    EXPECT_TRUE(RtlUtils::NeedForceRtl());
    app::DBText::Reset();
}

}  // namespace
}  // namespace mv8k::uikit
