/*
 * Checks UTF-8 decoding and encoding, and the trip through UTF-16, on text with one- to four-byte
 * characters, then on malformed input.
 */
#include "engine/core/text/utf.h"

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(Utf, RoundTripsAndMarksWhatIsBroken) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8F\x8D";  // a, é, €, a motorbike
    EXPECT_EQ(Utf::Decode(text), (std::u32string{U'a', U'\u00E9', U'\u20AC', U'\U0001F3CD'}));
    EXPECT_EQ(Utf::Encode(Utf::Decode(text)), text);
    // 1 + 1 + 1 + 2 code units.
    EXPECT_EQ(Utf::ToUtf16(text).size(), 5u) << "the motorbike is a surrogate pair";
    EXPECT_EQ(Utf::FromUtf16(Utf::ToUtf16(text)), text);

    // Each byte of a bad sequence gives its own U+FFFD, and decoding resumes at the next good
    // byte, so the y survives.
    const std::pair<const char*, std::u32string> broken[] = {
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"x\xFFy", U"x\uFFFDy"},
    };
    for (const auto& [bytes, expected] : broken) EXPECT_EQ(Utf::Decode(bytes), expected) << bytes;
    EXPECT_EQ(Utf::FromUtf16(u"\xD800z"), "\xEF\xBF\xBDz") << "a lone surrogate";
}

}  // namespace
}  // namespace mv8k::engine
