/*
 * Reads JSON text into values and writes it back, checking which number type a token gets, what
 * malformed or too deep text becomes, and how numbers and characters are spelled on output. Read()
 * answers null for text it cannot parse, while Hash::FromString() answers a null pointer for text
 * that holds no object, apart from empty text.
 */
#include "foundation/json/json_text.h"

#include <cmath>

#include <gtest/gtest.h>

#include "foundation/json/hash.h"

namespace mv8k::foundation {
namespace {

using Kind = JsonValue::Kind;

TEST(JsonText, NumbersReadAsIntegersOnlyWhenTheyArePlainAndFit) {
    const struct {
        const char* token;
        Kind kind;
        double value;
    } cases[] = {
        {"1", Kind::Int64, 1},
        {"-5", Kind::Int64, -5},
        {"9223372036854775807", Kind::Int64, 9223372036854775807.0},
        {"1.0", Kind::Float64, 1},
        {"1.5e3", Kind::Float64, 1500},
        {"1e3", Kind::Float64, 1000},    // an exponent without a point is a float, not 0
        {"1E-05", Kind::Float64, 1e-5},  // the writer's own form reads back
        {"18446744073709551615", Kind::Float64, 1.8446744073709552e19},  // beyond 64 signed bits
        {"123456789012345678901234", Kind::Float64, 1.2345678901234568e23},
    };
    for (const auto& c : cases) {
        const JsonValue value = JsonText::Read(c.token);
        ASSERT_EQ(value.kind(), c.kind) << c.token;
        // Both kinds are compared as doubles; the largest int64 and its literal each round to 2^63
        // and so match.
        const double read =
            c.kind == Kind::Int64 ? static_cast<double>(*value.TryGet<int64_t>()) : *value.TryGet<double>();
        EXPECT_EQ(read, c.value) << c.token;
    }
}

TEST(JsonText, MalformedTextAndDeepNestingReadAsNull) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nope", "{\"a\":1} x", "'a'"})
        EXPECT_TRUE(JsonText::Read(text).isNull()) << text;
    const int allowed = JsonText::maxDepth;
    // Depth counts open brackets, so exactly `maxDepth` nested lists still read.
    EXPECT_EQ(JsonText::Read(std::string(allowed, '[') + std::string(allowed, ']')).kind(), Kind::List);
    // Deeper values read as null in their place; what is beside them is kept.
    const std::string deep = std::string(100000, '[') + "{\"k\":1}" + std::string(100000, ']');
    const auto hash = Hash::FromString("{\"host\":\"h\",\"deep\":" + deep + ",\"after\":[2]}");
    ASSERT_NE(hash, nullptr);
    // The object takes one level, leaving allowed - 1 lists with two brackets each around the
    // value that became null.
    EXPECT_EQ(hash->ToString().size(),
              2 * (allowed - 1) + std::string("{\"host\":\"h\",\"deep\":null,\"after\":[2]}").size());
    EXPECT_TRUE(hash->ToString().starts_with("{\"host\":\"h\",\"deep\":[[")) << hash->ToString().substr(0, 40);
    EXPECT_NE(hash->ToString().find("[null]"), std::string::npos);
    EXPECT_NE(hash->ToString().find(",\"after\":[2]}"), std::string::npos);
}

TEST(JsonText, FromStringGivesObjectsOnly) {
    // Empty text is null to Read() but an empty object here.
    const auto empty = Hash::FromString("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Count(), 0);
    for (const char* text : {"[1]", "5", "\"a\"", "not json", "null"})
        EXPECT_EQ(Hash::FromString(text), nullptr) << text;

    const auto hash = Hash::FromString(R"({"b":1,"a":2,"b":3,"B":4})");
    ASSERT_NE(hash, nullptr);
    // A repeated key keeps its first place and takes its last value, so b holds 3 ahead of a; B is
    // a separate key.
    EXPECT_EQ(hash->ToString(), R"({"b":3,"a":2,"B":4})");
}

TEST(JsonText, WritesCompactEscapedText) {
    const auto hash = Hash::FromString(
        R"({"s":"q\"b\\s\/\b\f\n\r\t\u00e9\u0001\ud83d\ude00~","n":null,"t":true,"i":-3,"f":1.5,"l":[1,"x",[]],"o":{}})");
    ASSERT_NE(hash, nullptr);
    EXPECT_EQ(
        hash->ToString(),
        R"({"s":"q\"b\\s/\b\f\n\r\t\u00e9\u0001\ud83d\ude00~","n":null,"t":true,"i":-3,"f":1.5,"l":[1,"x",[]],"o":{}})");
    // The byte 0xff is not valid UTF-8, so the replacement character takes its place.
    EXPECT_EQ(JsonText::Write(JsonValue("\xff")), R"("\ufffd")");
}

TEST(JsonText, NumbersTakeTheGeneralForm) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1 + 0.2, "0.3"}, {1e-5, "1E-05"}, {0.0001, "0.0001"}, {1e15, "1E+15"}, {123456789012345, "123456789012345"},
        {1.5, "1.5"},       {-0.0, "-0"},    {1e100, "1E+100"},  {NAN, "NaN"},    {-INFINITY, "-Infinity"},
    };
    // Doubles get 15 significant digits: 0.1 + 0.2 loses its trailing error, and 1e15, which needs
    // 16 digits, switches to an exponent.
    for (const auto& c : doubles) EXPECT_EQ(JsonText::NumberText(c.value), c.text);
    EXPECT_EQ(JsonText::NumberText(0.1f), "0.1");
    // A float gets 7 digits, so the 8 of 16777216 are rounded to 1.677722 with an exponent.
    EXPECT_EQ(JsonText::NumberText(16777216.0f), "1.677722E+07");
    EXPECT_EQ(JsonText::Write(JsonList{int32_t{7}, int64_t{-8}, 2.5f, 1e-7}), "[7,-8,2.5,1E-07]");
}

}  // namespace
}  // namespace mv8k::foundation
