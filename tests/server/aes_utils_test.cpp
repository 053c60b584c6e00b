#include "server/crypto/aes_utils.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace mv8k::server {
namespace {

using AESUtils::Bytes;

TEST(AESUtilsTest, KeysComeFromTheTextKeysUtf16BytesRepeatedOrFolded) {
    const Bytes abc = AESUtils::GenerateKey("abc");
    EXPECT_EQ(abc, (Bytes{0x61, 0, 0x62, 0, 0x63, 0, 0x61, 0, 0x62, 0, 0x63, 0, 0x61, 0, 0x62, 0}));
    EXPECT_EQ(AESUtils::GenerateKey("abcabc"), abc);
    EXPECT_EQ(AESUtils::GenerateIV("abc"), abc);
    EXPECT_EQ(AESUtils::GenerateKey("abcdefgh"), AESUtils::GetBytes("abcdefgh"));
    EXPECT_EQ(AESUtils::GenerateKey("abcdefghi"),
              (Bytes{0xca, 0, 0x62, 0, 0x63, 0, 0x64, 0, 0x65, 0, 0x66, 0, 0x67, 0, 0x68, 0}));
    EXPECT_EQ(AESUtils::GetBytes("\xC3\xA9\xF0\x9F\x98\x80"), (Bytes{0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(AESUtils::GetString(AESUtils::GetBytes("\xC3\xA9\xF0\x9F\x98\x80")), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_THROW(AESUtils::GenerateKey(""), engine::Fault);
}

TEST(AESUtilsTest, EncodesToTheStandardCipherAndBackAndFailsSoftlyOnlyOnCryptography) {
    EXPECT_EQ(AESUtils::Encode("hello", "abc"), "mo0tlboecEfoRnq4kJ+pIg==");
    EXPECT_EQ(AESUtils::Decode("mo0tlboecEfoRnq4kJ+pIg==", "abcabc"), "hello");
    const std::string text = "Ghost \xE2\x80\x94 run 42";
    EXPECT_EQ(AESUtils::Decode(*AESUtils::Encode(text, "a longer key than sixteen"), "a longer key than sixteen"),
              text);

    int errors = 0;
    const auto previous = engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view, const auto*) { errors += level == engine::LogLevel::Error; });
    std::optional<std::string> result = "stale";
    // Another key gives a padding failure or other text, never this one.
    if (!AESUtils::TryDecode("mo0tlboecEfoRnq4kJ+pIg==", "xyz", result)) {
        EXPECT_EQ(result, std::nullopt);
        EXPECT_EQ(errors, 1);
    } else {
        EXPECT_NE(result, "hello");
    }
    engine::Log::SetSink(previous);

    EXPECT_THROW(AESUtils::Encode("", "abc"), engine::Fault);
    EXPECT_THROW(AESUtils::Decode("", "abc"), engine::Fault);
    EXPECT_THROW(AESUtils::Decode("not*base64", "abc"), engine::Fault);
    EXPECT_THROW(AESUtils::Decode("abc", "abc"), engine::Fault);
    EXPECT_EQ(AESUtils::FromBase64("aGk="), (Bytes{'h', 'i'}));
    EXPECT_EQ(AESUtils::ToBase64(Bytes{'h', 'i'}), "aGk=");
}

}  // namespace
}  // namespace mv8k::server
