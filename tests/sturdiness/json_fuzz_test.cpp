// JSON text from outside: damaged, cut, deep or huge, it is read to null or to a value that writes back stably.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "foundation/json/hash.h"
#include "foundation/json/json_text.h"
#include "sturdiness/fuzz.h"

namespace mv8k::sturdiness {
namespace {

using foundation::JsonText::Read;
using foundation::JsonText::Write;

// The seeds that get damaged: three fixed texts with nesting, number forms, escapes and a repeated
// key, and a piece of the game's own texts.
std::vector<std::string> Corpus() {
    std::vector<std::string> corpus = {
        R"({"serverTime":"2030-01-01T00:00:00.0000000Z","id":"p-1","token":"t","meta":{"all":true,"data":[{"key":"Coins","type":"SimpleCurrency","count":120}]}})",
        R"([1,-2,3.25,1e-7,12345678901234567890,true,false,null,"\u00e9\u0627\ud83d\ude00\n"])",
        R"({"a":{"b":{"c":[[],{},""]}},"a":2})",
    };
    std::ifstream texts("content/texts/English.json", std::ios::binary);
    std::stringstream text;
    text << texts.rdbuf();
    // Its first entries, up to some 4000 bytes, still a JSON object.
    const std::string all = text.str();
    // Cuts at the last line end after a comma that starts at or before byte 4000. The comma itself
    // is dropped and "\n}" closes the object, which works because the entries are flat, one to a
    // line.
    const std::size_t cut = all.size() <= 4000 ? std::string::npos : all.rfind(",\n", 4000);
    corpus.push_back(cut == std::string::npos ? all : all.substr(0, cut) + "\n}");
    return corpus;
}

// Whatever was read writes as JSON that reads back to the same values (-0 may come back as the integer 0).
void ExpectStable(const std::string& input) {
    // Refused text and a plain `null` look the same here, and both end the check.
    const foundation::JsonValue value = Read(input);
    if (value.isNull()) return;
    const std::string written = Write(value);
    ASSERT_TRUE(nlohmann::json::accept(written)) << written.substr(0, 200);
    // Compares the first writing with a second pass, not with the input, so what the first read
    // rounded or dropped is no failure. Parsed trees are compared, not strings.
    EXPECT_EQ(nlohmann::json::parse(Write(Read(written))), nlohmann::json::parse(written)) << input.substr(0, 200);
}

TEST(JsonFuzz, DamagedTextReadsToNullOrToAStableValue) {
    Mutator mutator(Seed());
    const auto corpus = Corpus();
    for (int round = 0, rounds = Rounds(800); round < rounds; ++round) {
        const std::string& seed = corpus[static_cast<std::size_t>(mutator.Pick(static_cast<int>(corpus.size())))];
        // Parsing a seed keeps one value for a repeated key, so the doubled "a" of the third seed
        // reaches the reader only by way of Bytes.
        const std::string input =
            mutator.OneIn(2) ? mutator.Bytes(seed) : Dump(mutator.Tree(nlohmann::json::parse(seed)));
        ExpectStable(input);
        (void)foundation::Hash::FromString(input);
        if (testing::Test::HasFailure()) FAIL() << "round " << round << ": " << input.substr(0, 300);
    }
}

TEST(JsonFuzz, ExtremeTextsAreReadSafely) {
    // Brackets that never close. A reader that recursed without a depth limit could run out of
    // stack here instead of returning null.
    const std::string deep(200000, '[');
    const std::string deepObjects = [] {
        std::string text;
        for (int i = 0; i < 100000; ++i) text += "{\"a\":";
        return text;
    }();
    for (const std::string& input :
         {deep, deepObjects, std::string("\"") + std::string(1 << 20, 'x') + "\"",
          std::string("1") + std::string(5000, '0'), std::string("-1e-99999"), std::string("\"\\ud800\\udc00\\udbff\""),
          std::string("\"\xc3\x28\""), std::string("[1,]"), std::string("{\"a\" 1}"), std::string("\xef\xbb\xbf{}"),
          std::string(), std::string("nul")}) {
        ExpectStable(input);
        (void)foundation::Hash::FromString(input);
    }
    // Only the two unclosed texts must read as null; the others may give null or a stable value.
    EXPECT_TRUE(Read(deep).isNull());
    EXPECT_TRUE(Read(deepObjects).isNull());
}

}  // namespace
}  // namespace mv8k::sturdiness
