/*
 * Pins the hash to known 32-bit FNV-1a results and checks that case folding touches ASCII letters
 * only.
 */
#include "engine/core/text/text_hash.h"

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(TextHash, IsThirtyTwoBitFnv1a) {
    // No byte is mixed in, so the result is the FNV offset basis itself.
    EXPECT_EQ(HashText(""), 0x811c9dc5u);
    EXPECT_EQ(HashText("a"), 0xe40c292cu);
    EXPECT_EQ(HashText("foobar"), 0xbf9cf968u);
}

TEST(TextHash, FoldsOnlyAsciiLettersToTheCaseAsked) {
    EXPECT_EQ(HashText("Throttle_1", HashCase::Lower), HashText("throttle_1"));
    EXPECT_EQ(HashText("Throttle_1", HashCase::Upper), HashText("THROTTLE_1"));
    EXPECT_NE(HashText("Throttle"), HashText("throttle"));
    EXPECT_EQ(HashText("\xc3\xa9", HashCase::Upper), HashText("\xc3\xa9")) << "bytes above ASCII stay";
}

}  // namespace
}  // namespace mv8k::engine
