/*
 * Runs the garage's commands for a new player and compares what they charge, pay and change with
 * what the login showed. The fixture keeps the login's bucket in `meta` and never refreshes it, so
 * it is the state before the first command, and a balance checked against it includes all that the
 * test has spent since. An upgrade, a buy or a select is sent to the item's own key, while sell,
 * fuse and use go to the inventory with a list of parts.
 */
#include <string>

#include "localserver/handlers/inventory_handler.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

class GarageHandlerTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        const Reply login = Login("device-1");
        token = login.json.at("token");
        meta = login.json.at("meta");
    }
    // The currency must be in the bucket: FindItem gives null for a missing key, and at() on null
    // throws, which fails the test. A command that leaves a balance alone may not send it.
    int64_t Balance(const nlohmann::json& bucket, const std::string& currency) {
        return FindItem(bucket, currency).at("value").get<int64_t>();
    }
    // Refused with 200 and an error, and nothing written.
    void ExpectRefused(const Reply& reply) {
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.json.contains("error")) << reply.json;
        EXPECT_FALSE(reply.json.contains("meta")) << reply.json;
    }

    std::string token;
    nlohmann::json meta;
};

// The kit names its parts and rarities and the rules number them, so that a new player is shown what the
// commands then charge.
TEST_F(GarageHandlerTest, TheNewPlayersPricesAreWhatTheCommandsCharge) {
    const nlohmann::json shown = FindItem(meta, "engine2");  // a rare part at level 1
    EXPECT_EQ(shown.at("maxLevel"), 6);
    EXPECT_EQ(shown.at("progression"), 19);
    // The same step shows in the fusion test below, where a rare part at level 2 has a progression
    // of 22.
    EXPECT_EQ(shown.at("progressionNext"), 22);
    EXPECT_EQ(shown.at("sellRewardCoins"), 120);
    EXPECT_EQ(shown.at("stats"), nlohmann::json::parse(R"([{"stat": "Speed", "value": 4}])"));
    // Without this the loop below could run over an empty list and pass without checking a price.
    ASSERT_EQ(shown.at("upgrade").at("items").size(), 2u);
    const Reply upgraded = Command(token, "engine2", "upgrade");
    ASSERT_FALSE(upgraded.json.contains("error")) << upgraded.json;
    for (const auto& price : shown.at("upgrade").at("items")) {
        const std::string currency = price.at("target");
        EXPECT_EQ(Balance(upgraded.json.at("meta"), currency),
                  Balance(meta, currency) - price.at("value").get<int64_t>())
            << currency;
    }

    const nlohmann::json common = FindItem(meta, "Common");
    EXPECT_EQ(common.at("index"), 0);
    EXPECT_EQ(common.at("hasFuse"), true);
    EXPECT_EQ(common.at("fusionCount"), 3);
    const Reply fused = Command(token, inventoryFeatureKey, "fuse", {{"items", {"wheels1", "wheels2", "wheels3"}}});
    ASSERT_FALSE(fused.json.contains("error")) << fused.json;
    // The balance before the fusion is the one in the upgrade's reply, as the upgrade has already
    // taken coins from the balance in `meta`.
    EXPECT_EQ(Balance(fused.json.at("meta"), "Coins"),
              Balance(upgraded.json.at("meta"), "Coins") -
                  common.at("fusionPrices").at("items").at(0).at("value").get<int64_t>());
    const nlohmann::json epic = FindItem(meta, "Epic");
    EXPECT_EQ(epic.at("hasFuse"), false);
    EXPECT_FALSE(epic.contains("fusionCount"));
}

TEST_F(GarageHandlerTest, AnUpgradeChargesCoinsAndScrapAndStopsAtTheTop) {
    Reply reply = Command(token, "wheels1", "upgrade");
    ASSERT_FALSE(reply.json.contains("error")) << reply.json;
    nlohmann::json part = FindItem(reply.json.at("meta"), "wheels1");
    EXPECT_EQ(part.at("level"), 1);
    EXPECT_EQ(part.at("progression"), 12);
    EXPECT_EQ(part.at("upgrade").at("items").size(), 2u);  // the next one costs scrap as well
    EXPECT_EQ(Balance(reply.json.at("meta"), "Coins"), Balance(meta, "Coins") - 100);

    // Later levels cost scrap as well, up to the rarity's highest level.
    for (int level = 2; level <= 4; ++level) {
        reply = Command(token, "wheels1", "upgrade");
        ASSERT_FALSE(reply.json.contains("error")) << reply.json;
    }
    // The three passes of the loop lead to levels 2, 3 and 4 and cost 5 + 10 + 15 = 30 scrap. The
    // first upgrade must have taken none, since the difference is counted from the login.
    EXPECT_EQ(Balance(reply.json.at("meta"), "Scrap"), Balance(meta, "Scrap") - 5 - 10 - 15);
    // At the highest level there is no next price to show, and the command refuses to go on.
    EXPECT_FALSE(FindItem(reply.json.at("meta"), "wheels1").contains("upgrade"));
    ExpectRefused(Command(token, "wheels1", "upgrade"));
    ExpectRefused(Command(token, "nothing", "upgrade"));
    ExpectRefused(Command(token, "user", "upgrade"));  // not a part
}

TEST_F(GarageHandlerTest, RecyclingGrantsTheRewardsOfSpareParts) {
    // The part "wheels4" can be sold, as the sale below shows, so it is the other entry that gets
    // the list refused. One bad entry stops the sale of the whole list.
    ExpectRefused(Command(token, inventoryFeatureKey, "sell", {{"items", {"wheels4", "wheels1"}}}));  // equipped
    ExpectRefused(Command(token, inventoryFeatureKey, "sell", {{"items", {"wheels4", "wheels4"}}}));
    // Keys are matched without regard to case, so a repeat in other letters has to be noticed, or
    // one part would be paid for twice.
    ExpectRefused(Command(token, inventoryFeatureKey, "sell", {{"items", {"wheels4", "WHEELS4"}}}));  // one part
    ExpectRefused(Command(token, inventoryFeatureKey, "sell", {{"items", "wheels4"}}));
    ExpectRefused(Command(token, inventoryFeatureKey, "sell", {{"items", nlohmann::json::array()}}));

    const Reply reply = Command(token, inventoryFeatureKey, "sell", {{"items", {"wheels4", "wheels3"}}});
    ASSERT_FALSE(reply.json.contains("error")) << reply.json;
    // The sum for both parts. It is counted from the login, so a refused sale above that had paid
    // after all would show here.
    EXPECT_EQ(Balance(reply.json.at("meta"), "Coins"), Balance(meta, "Coins") + 100);
    EXPECT_EQ(Balance(reply.json.at("meta"), "Scrap"), Balance(meta, "Scrap") + 20);
    // JSON arrays compare in order: the deleted keys come in the order in which the command named
    // them.
    EXPECT_EQ(reply.json.at("meta").at("deleted"), (nlohmann::json{"wheels4", "wheels3"}));
}

TEST_F(GarageHandlerTest, AFusionTakesLikePartsAndGivesOneOfTheNextRarity) {
    // A common fusion needs three like parts. The first list is one short, the second has a part
    // that does not go with the others, and the third names a single part in three spellings.
    ExpectRefused(Command(token, inventoryFeatureKey, "fuse", {{"items", {"wheels1", "wheels2"}}}));
    ExpectRefused(Command(token, inventoryFeatureKey, "fuse", {{"items", {"wheels1", "wheels2", "wheels4"}}}));
    ExpectRefused(Command(token, inventoryFeatureKey, "fuse", {{"items", {"wheels1", "Wheels1", "WHEELS1"}}}));

    const Reply reply = Command(token, inventoryFeatureKey, "fuse", {{"items", {"wheels1", "wheels2", "wheels3"}}});
    ASSERT_FALSE(reply.json.contains("error")) << reply.json;
    const nlohmann::json& bucket = reply.json.at("meta");
    const nlohmann::json fused = FindItem(bucket, "fused-1");
    EXPECT_EQ(fused.at("rarity"), "Rare");
    EXPECT_EQ(fused.at("level"), 2);
    EXPECT_EQ(fused.at("progression"), 22);
    EXPECT_EQ(Balance(bucket, "Coins"), Balance(meta, "Coins") - 200);
    // The equipped input's slot holds the result.
    EXPECT_EQ(FindItem(bucket, inventoryFeatureKey).at("used").at("Wheels"), "fused-1");
    const nlohmann::json action = FindItem(reply.json.at("actions"), "fuse-1");
    EXPECT_EQ(action.at("type"), "FuseAction");
    EXPECT_EQ(action.at("items").size(), 3u);
    // The action carries the new part itself and not only its key, as its rarity can be read here.
    EXPECT_EQ(action.at("newItem").at("rarity"), "Rare");
}

TEST_F(GarageHandlerTest, EquipmentIsOnePartASlotOfTheOwnParts) {
    ExpectRefused(Command(token, inventoryFeatureKey, "use", {{"items", {"engine1", "engine2"}}}));
    ExpectRefused(Command(token, inventoryFeatureKey, "use", {{"items", {"someone-elses"}}}));
    const Reply reply = Command(token, inventoryFeatureKey, "use", {{"items", {"engine2", "wheels4"}}});
    ASSERT_FALSE(reply.json.contains("error")) << reply.json;
    // The whole map is compared, so there is one part in each slot: "wheels4" has taken the place
    // of "wheels1", which the kit had equipped.
    EXPECT_EQ(FindItem(reply.json.at("meta"), inventoryFeatureKey).at("used"),
              (nlohmann::json{{"Engine", "engine2"}, {"Wheels", "wheels4"}}));
}

TEST_F(GarageHandlerTest, ASuitIsBoughtForItsPriceAndOnlyAnOwnedOneIsSelected) {
    ExpectRefused(Command(token, "enduro", "select"));
    ExpectRefused(Command(token, "motocross", "buy"));  // owned already
    Reply reply = Command(token, "enduro", "buy");
    ASSERT_FALSE(reply.json.contains("error")) << reply.json;
    EXPECT_EQ(FindItem(reply.json.at("meta"), "enduro").at("unlocked"), 1);
    EXPECT_EQ(Balance(reply.json.at("meta"), "Coins"), Balance(meta, "Coins") - 500);
    ExpectRefused(Command(token, "enduro", "buy"));
    reply = Command(token, "enduro", "select");
    ASSERT_FALSE(reply.json.contains("error")) << reply.json;
    // The choice is kept in the "characters" item, not in the suit.
    EXPECT_EQ(FindItem(reply.json.at("meta"), "characters").at("selected"), "enduro");
    ExpectRefused(Command(token, "wheels1", "select"));
    // Nothing was bought for this one, so "trial" has to be owned from the start.
    reply = Command(token, "trial", "select");
    ASSERT_FALSE(reply.json.contains("error")) << reply.json;
}

}  // namespace
}  // namespace mv8k::localserver
