#include "localserver/handlers/crates/crate_draw.h"

#include <map>
#include <string>

#include "localserver/handlers/inventory_handler.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

// "Test" "crate" grants the crate of its input "crate" as a purchase would.
class CrateDrawTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        std::string error;
        crates = CrateRules::Load("content/server", error).value_or(CrateRules{});
        parts = PartRules::Load("content/server", error).value_or(PartRules{});
        ASSERT_FALSE(crates.crates.empty()) << error;
        Start();
        token = Login("device-1").json.at("token");
    }
    // The server, on the same database when it ran before.
    void Start() {
        StartServer().dispatcher().Add("Test", "crate", [this](CommandContext& context) {
            const std::string crate = context.input.at("crate");
            return QueueCrate(context, crates, parts, crate, "crate-" + std::to_string(++opened), "shop");
        });
    }
    Reply Open(const std::string& crate) { return Command(token, "Test", "crate", {{"crate", crate}}); }

    CrateRules crates;
    PartRules parts;
    int opened = 0;
    std::string token;
};

TEST_F(CrateDrawTest, TheServerDrawsGrantsAndQueuesTheCratesRewards) {
    const Crate& wooden = *crates.Find("WoodenCrate");
    std::map<std::string, int> kinds;
    for (int crate = 0; crate < 12; ++crate) {
        const Reply reply = Open("WoodenCrate");
        ASSERT_FALSE(reply.json.contains("error")) << reply.json;
        const nlohmann::json& action = FindItem(reply.json.at("actions"), "crate-" + std::to_string(opened));
        EXPECT_EQ(action.at("type"), "CrateRewardAction");
        EXPECT_EQ(action.at("info"), "WoodenCrate");
        EXPECT_EQ(action.at("title"), wooden.title);
        const nlohmann::json& items = action.at("consume").at("items");
        int64_t drawn = 0;
        for (const auto& item : items) {
            ++kinds[item.at("type")];
            if (item.at("type") == "createItem") {
                ++drawn;
                // The won part is in the reply's inventory, whole.
                EXPECT_TRUE(item.at("template").contains("upgrade"));
                continue;
            }
            EXPECT_GE(item.at("value"), 5);
            EXPECT_LE(item.at("value"), wooden.draws * 240);  // coin lines join
            drawn += 1;
        }
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, wooden.draws);
    }
    EXPECT_GE(kinds.size(), 2u);  // the draws differ from crate to crate
    EXPECT_TRUE(Open("NoSuchCrate").json.contains("error"));
}

TEST_F(CrateDrawTest, ThePlayersRandomIsKeptAcrossRestarts) {
    const nlohmann::json first = Open("IronCrate").json.at("actions");
    Start();
    const nlohmann::json second = Open("IronCrate").json.at("actions");
    EXPECT_NE(FindItem(first, "crate-1").at("consume"), FindItem(second, "crate-2").at("consume"));
}

}  // namespace
}  // namespace mv8k::localserver
