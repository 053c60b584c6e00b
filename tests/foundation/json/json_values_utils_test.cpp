/*
 * Checks the typed reads and writes on JSON objects: getters that convert between kinds, casts
 * that accept only the stored kind, sequences that read the object while being walked, child
 * objects, vectors and dates. A null object pointer is a fault, unlike an absent key or a value
 * that does not convert, for which the getters return the caller's default.
 */
#include "foundation/json/json_values_utils.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace mv8k::foundation {
namespace {

using namespace JsonValuesUtils;

std::shared_ptr<Hash> Parse(const std::string& text) {
    auto hash = Hash::FromString(text);
    EXPECT_NE(hash, nullptr) << text;
    return hash;
}

TEST(JsonValuesUtils, GettersConvertThroughTextAndFallBackToTheDefault) {
    const struct {
        const char* stored;  // JSON text of the value under "v"; nullptr for a missing key
        const char* text;
        int32_t integer;
        float single;
        bool boolean;
    } cases[] = {
        {"1", "1", 1, 1, true},  // a number is no boolean: the default
        {"1.0", "1", 1, 1, true},
        {"1.5", "1.5", -7, 1.5f, true},
        {"\"12\"", "12", 12, 12, true},
        {"\" 12 \"", " 12 ", 12, 12, true},
        {"\"1,000\"", "1,000", -7, 1000, true},
        {"\"tRuE\"", "tRuE", -7, -7, true},
        {"\" false \"", " false ", -7, -7, false},
        {"false", "False", -7, -7, false},
        {"null", "dflt", -7, -7, true},
        {nullptr, "dflt", -7, -7, true},
        {"4294967297", "4294967297", 1, 4294967297.0f, true},  // the low 32 bits
        {"1e20", "1E+20", -7, 1e20f, true},
        {"\"-Infinity\"", "-Infinity", -7, -INFINITY, true},
        {"\"+-5\"", "+-5", -7, -7, true},
        {"\"+5\"", "+5", 5, 5, true},
        {"{\"x\":1}", "{\"x\":1}", -7, -7, true},
    };
    for (const auto& c : cases) {
        const auto hash = Parse(c.stored ? std::string("{\"v\":") + c.stored + "}" : "{}");
        const std::string name = c.stored ? c.stored : "(missing)";
        EXPECT_EQ(GetString(hash, "v", "dflt"), c.text) << name;
        // No stored value reads as -7, so -7 means the default. 4294967297 is 2^32 + 1, whose low
        // half is 1, while 1e20 is out of range, and 1.0 reads as 1 just like its text.
        EXPECT_EQ(GetInt32(hash, "v", -7), c.integer) << name;
        // Floats accept digit grouping, so "1,000" is 1000 here but the default for the integer.
        EXPECT_EQ(GetSingle(hash, "v", -7), c.single) << name;
        // The default is true, so a row reads false only when its value was converted.
        EXPECT_EQ(GetBool(hash, "v", true), c.boolean) << name;
    }
}

TEST(JsonValuesUtils, CastsRequireTheExactStoredKind) {
    const auto hash = Parse(R"({"i":1,"f":1.0,"s":"x"})");
    int32_t narrow = 5;
    // Whole numbers are stored as int64, so an int32 target does not match although 1 would fit,
    // and the failed call writes the default 9 over the old 5.
    EXPECT_FALSE(JsonBaseUtils::TryGetAndCast(hash, "i", narrow, 9));
    EXPECT_EQ(narrow, 9);
    int64_t wide = 0;
    EXPECT_TRUE(JsonBaseUtils::TryGetAndCast(hash, "i", wide));
    EXPECT_EQ(wide, 1);
    double real = 0;
    EXPECT_FALSE(JsonBaseUtils::TryGetAndCast(hash, "i", real));
    EXPECT_TRUE(JsonBaseUtils::TryGetAndCast(hash, "f", real));
    JsonValue any;
    // A JsonValue target takes the string as stored, yet an absent key still fails.
    EXPECT_TRUE(JsonBaseUtils::TryGetAndCast(hash, "s", any));
    EXPECT_FALSE(JsonBaseUtils::TryGetAndCast(hash, "missing", any));
}

TEST(JsonValuesUtils, ALostObjectIsAFaultAtTheCallOrAtTheFirstStep) {
    const std::shared_ptr<Hash> none;
    try {
        GetString(none, "k");
        FAIL();
    } catch (const engine::Fault& fault) {
        EXPECT_STREQ(fault.what(), "JsonObject can't be null");
    }
    // Building the sequence does not touch the object; the null pointer surfaces when begin()
    // takes the first step. Set() throws at once.
    auto lazy = GetEnumerable<int32_t>(none, "k", &ConvertToInt32);
    EXPECT_THROW(lazy.begin(), engine::Fault);
    EXPECT_THROW(Set(none, "k", JsonValue(1)), engine::Fault);
}

TEST(JsonValuesUtils, EnumerablesYieldOnePerElementAndReadAfresh) {
    const auto hash = Parse(R"({"a":[1,"2",true,null],"n":3,"t":["x",1]})");
    std::vector<int32_t> ints;
    for (int32_t x : GetEnumerable<int32_t>(hash, "a", &ConvertToInt32)) ints.push_back(x);
    // An element that does not convert yields 0 in its place, so the result keeps the list's
    // length.
    EXPECT_EQ(ints, (std::vector<int32_t>{1, 2, 0, 0}));
    for (const char* key : {"missing", "n"}) {
        auto sequence = GetEnumerable<int32_t>(hash, key, &ConvertToInt32);
        EXPECT_EQ(sequence.begin(), sequence.end()) << key;
    }
    std::vector<std::string> texts;
    for (const std::string& s : GetEnumerable<std::string>(hash, "t")) texts.push_back(s);
    // Without a converter the elements are cast, so the number 1 becomes an empty string and not
    // "1".
    EXPECT_EQ(texts, (std::vector<std::string>{"x", ""}));

    // The key does not exist yet; the sequence looks it up when walked, so the list set afterwards
    // is seen.
    auto later = GetEnumerable<int32_t>(hash, "later", &ConvertToInt32);
    Set(hash, "later", JsonList{5});
    int count = 0;
    for (int32_t x : later) count += x;
    EXPECT_EQ(count, 5);
}

TEST(JsonValuesUtils, ArraysCastEachElement) {
    const auto hash = Parse(R"({"ok":["a",null],"bad":["a",1],"n":1})");
    // A null element becomes an empty string, but one of another kind makes the whole call throw;
    // the default is for a value that is no list.
    EXPECT_EQ(GetArray<std::string>(hash, "ok"), (std::vector<std::string>{"a", ""}));
    EXPECT_THROW(GetArray<std::string>(hash, "bad"), engine::Fault);
    EXPECT_EQ(GetArray<std::string>(hash, "n", {"d"}), (std::vector<std::string>{"d"}));
    EXPECT_EQ(GetArray<JsonValue>(hash, "bad").size(), 2u);
}

TEST(JsonValuesUtils, ChildObjects) {
    const auto hash = Parse(R"({"n":1,"o":{"x":1},"l":[{"y":2},3]})");
    const auto o = GetChild(hash, "o");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(GetChildOrCreate(hash, "o"), o);
    const auto fallback = std::make_shared<Hash>();
    EXPECT_EQ(GetChild(hash, "n", fallback), fallback);

    // The number under "n" is replaced by a new empty object, and the read below returns that same
    // object, so changes to it land in the parent.
    const auto created = GetChildOrCreate(hash, "n");
    EXPECT_EQ(created->Count(), 0);
    EXPECT_EQ(GetChild(hash, "n"), created);

    std::vector<std::shared_ptr<Hash>> children;
    for (const auto& child : GetChildren(hash, "l")) children.push_back(child);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(GetInt32(children[0], "y"), 2);
    // 3 is no object, so it yields a null pointer in its place; code that walks children has to
    // test for that.
    EXPECT_EQ(children[1], nullptr);
    EXPECT_NE(CreateEmpty(hash), hash);
}

TEST(JsonValuesUtils, VectorsAreListsOfThreeFloats) {
    const auto hash = std::make_shared<Hash>();
    Set(hash, "v", glm::vec3(1, 2.5f, -3));
    EXPECT_EQ(hash->ToString(), R"({"v":[1,2.5,-3]})");
    std::vector<double> components;
    for (double x : GetEnumerable<double>(hash, "v", &ConvertToDouble)) components.push_back(x);
    EXPECT_EQ(components, (std::vector<double>{1, 2.5, -3}));
}

// Dates in a zone two hours east of UTC.
class JsonDateTimes : public ::testing::Test {
protected:
    static engine::DateTime At(int hour, engine::DateTimeKind kind) {
        constexpr int64_t may1st2021 = 637554240000000000;  // 2021-05-01 00:00
        return {may1st2021 + hour * 3600 * engine::TimeSpan::ticksPerSecond, kind};
    }

private:
    // POSIX zone strings count westward, so -2 puts local time two hours ahead of UTC.
    test::TimeZone _zone{"XYZ-2"};
};

TEST_F(JsonDateTimes, ZonesComeBackInLocalTime) {
    using engine::DateTimeKind;
    const struct {
        const char* text;
        engine::DateTime expected;
    } cases[] = {
        {"2021-05-01T10:00:00Z", At(12, DateTimeKind::Local)},
        {"2021-05-01T10:00:00.0000000+05:00", At(7, DateTimeKind::Local)},
        {"2021-05-01T10:00:00", At(10, DateTimeKind::Unspecified)},
        {"2021-05-01 10:00", At(10, DateTimeKind::Unspecified)},
        {"05/01/2021 10:00:00", At(10, DateTimeKind::Unspecified)},
        {"2021-05-01", At(0, DateTimeKind::Unspecified)},
    };
    for (const auto& c : cases) {
        const auto hash = std::make_shared<Hash>();
        Set(hash, "d", JsonValue(c.text));
        // 10:00Z becomes 12:00 local; 10:00+05:00 is 05:00 UTC and so 07:00 local. Text without a
        // zone keeps its hour and is Unspecified.
        const engine::DateTime read = GetDateTime(hash, "d");
        EXPECT_EQ(read.ticks, c.expected.ticks) << c.text;
        EXPECT_EQ(read.kind, c.expected.kind) << c.text;
    }
    const auto hash = Parse(R"({"z":"2021-05-01T10:00:00Z","bad":"2021-02-30","n":5})");
    EXPECT_EQ(GetDateTime(hash, "z").ToUniversalTime(), At(10, DateTimeKind::Utc));
    const engine::DateTime fallback = At(3, DateTimeKind::Utc);
    // 30 February is no date and 5 is no text; both give the default, like an absent key.
    for (const char* key : {"bad", "n", "missing"}) EXPECT_EQ(GetDateTime(hash, key, fallback), fallback) << key;
}

TEST_F(JsonDateTimes, WrittenInTheRoundTripForm) {
    using engine::DateTimeKind;
    const auto hash = std::make_shared<Hash>();
    // A tick is 100 ns, so 1234567 ticks become the seven decimals .1234567 in the text.
    Set(hash, "u", At(10, DateTimeKind::Utc) + engine::TimeSpan{1234567});
    Set(hash, "l", At(12, DateTimeKind::Local));
    Set(hash, "x", At(10, DateTimeKind::Unspecified));
    EXPECT_EQ(GetString(hash, "u"), "2021-05-01T10:00:00.1234567Z");
    EXPECT_EQ(GetString(hash, "l"), "2021-05-01T12:00:00.0000000+02:00");
    EXPECT_EQ(GetString(hash, "x"), "2021-05-01T10:00:00.0000000");
    // UTC text comes back as local time, so it has to be converted before its ticks can be
    // compared.
    EXPECT_EQ(GetDateTime(hash, "u").ToUniversalTime().ticks, At(10, DateTimeKind::Utc).ticks + 1234567);
    EXPECT_EQ(GetDateTime(hash, "l"), At(12, DateTimeKind::Local));
}

}  // namespace
}  // namespace mv8k::foundation
