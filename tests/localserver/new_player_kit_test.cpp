/*
 * Writes small YAML texts to a temporary file and loads them as a kit, checking the items that
 * come out or the error text left behind. Both tests share one path and one error string through
 * the fixture.
 */
#include "localserver/new_player_kit.h"

#include <fstream>

#include <gtest/gtest.h>

namespace mv8k::localserver {
namespace {

class NewPlayerKitTest : public testing::Test {
protected:
    std::optional<NewPlayerKit> LoadText(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(_file) << text;
        return NewPlayerKit::Load(_file, PartRules{}, error);
    }
    void TearDown() override { std::filesystem::remove(_file); }

    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / ("mv8k-kit-" + std::to_string(::getpid()) + ".yaml");
    std::string error;
};

TEST_F(NewPlayerKitTest, ScalarsKeepTheirKindAndQuotedOnesAreTexts) {
    const auto kit = LoadText(R"(
meta:
  - {key: a, type: Note, count: 1, flag: true, off: false, ratio: 0.5, quoted: "1", country: NO, none: ~}
actions:
  - {key: b, type: Notice, nonConsumable: true}
)");
    ASSERT_TRUE(kit) << error;
    ASSERT_EQ(kit->items.size(), 2u);
    const Item& item = kit->items[0];
    EXPECT_EQ(item.bucket, "meta");
    EXPECT_EQ(item.key, "a");
    EXPECT_EQ(item.type, "Note");
    EXPECT_EQ(item.fields, nlohmann::json::parse(R"({"count": 1, "flag": true, "off": false, "ratio": 0.5,
                                                    "quoted": "1", "country": "NO", "none": null})"));
    // The comparison above would also accept 1.0, since nlohmann::json compares numbers across
    // kinds.
    EXPECT_TRUE(item.fields["count"].is_number_integer());
    EXPECT_EQ(kit->items[1].bucket, "actions");
}

TEST_F(NewPlayerKitTest, AMistakeNamesTheFile) {
    for (const char* text : {"meta: [{type: Note}]", "meta: {key: a}", "meta: [", "actions: [{key: a}]"}) {
        // Cleared so that the message of an earlier text cannot satisfy the check for this one.
        error.clear();
        EXPECT_FALSE(LoadText(text)) << text;
        EXPECT_NE(error.find(_file.string()), std::string::npos) << error;
    }
    // The path is relative, so the test must run from the directory that holds content.
    EXPECT_TRUE(NewPlayerKit::Load("content/server/new_player.yaml", PartRules{}, error)) << error;
}

}  // namespace
}  // namespace mv8k::localserver
