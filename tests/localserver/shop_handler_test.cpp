#include "localserver/handlers/shop/shop_handler.h"

#include <string>

#include <httplib.h>

#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

// The shop of content/server/shop.yaml, stocked by the menu's "open" as the game does after its login.
class ShopHandlerTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
        stock = Command(token, "Menu", "open", {{"source", "app"}});
    }
    // The item of the reply's bucket "meta" with that key, or null.
    static nlohmann::json Written(const Reply& reply, const std::string& key) {
        if (!reply.json.contains("meta")) return nullptr;
        for (const auto& item : reply.json.at("meta").value("data", nlohmann::json::array()))
            if (item.value("key", "") == key) return item;
        return nullptr;
    }
    int64_t Balance(const Reply& reply, const std::string& currency) {
        const nlohmann::json item = Written(reply, currency);
        return item.is_null() ? -1 : item.value("value", int64_t{-1});
    }
    Reply Buy(const std::string& product) { return Command(token, product, "consume"); }

    std::string token;
    Reply stock;
};

TEST_F(ShopHandlerTest, TheMenuStocksTheShopOnceAndDropsWhatIsNoLongerSold) {
    EXPECT_EQ(Written(stock, "coins_small").value("type", ""), "CurrencyProduct");
    EXPECT_EQ(Written(stock, "gems_gift").value("type", ""), "PeriodicCounter");
    // Nothing changed: nothing is written again.
    EXPECT_FALSE(Command(token, "Menu", "open", {{"source", "race"}}).json.contains("meta"));

    // A product this server no longer sells goes at the next stocking.
    ASSERT_FALSE(
        Command(token, "Test", "put", {{"key", "old_pack"}, {"type", "CurrencyProduct"}}).json.contains("error"));
    const Reply again = Command(token, "Menu", "open", {{"source", "race"}});
    const auto deleted = again.json["meta"].value("deleted", nlohmann::json::array());
    EXPECT_EQ(deleted, nlohmann::json::array({"old_pack"}));
}

TEST_F(ShopHandlerTest, ABuyChargesGrantsAndQueuesItsRewardOrChangesNothing) {
    const Reply bought = Buy("coins_small");  // 10 gems for 1000 coins
    ASSERT_FALSE(bought.json.contains("error")) << bought.json.dump();
    EXPECT_EQ(Balance(bought, "Gems"), 40);
    EXPECT_EQ(Balance(bought, "Coins"), 2500);
    const auto actions = bought.json["actions"].value("data", nlohmann::json::array());
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].value("type", ""), "RewardAction");
    EXPECT_EQ(actions[0]["consume"]["items"][0].value("value", 0), 1000);

    // 100 gems are more than the 40 left: refused, no balance written.
    const Reply refused = Buy("coins_large");
    EXPECT_TRUE(refused.json.contains("error"));
    EXPECT_FALSE(refused.json.contains("meta"));
}

// The game sends a request again when its reply was lost on the way: with the same id it gets that reply, and
// the purchase is neither charged nor granted twice. Another id is another purchase.
TEST_F(ShopHandlerTest, ABuySentAgainWithItsRequestIdIsAnsweredAsTheFirstTimeAndChargedOnce) {
    const nlohmann::json id = {{"requestId", "0123456789abcdef0123456789abcdef"}};
    const Reply first = Command(token, "coins_small", "consume", id);
    ASSERT_EQ(Balance(first, "Gems"), 40) << first.json.dump();
    const Reply again = Command(token, "coins_small", "consume", id);
    EXPECT_EQ(again.json.at("meta"), first.json.at("meta"));
    EXPECT_EQ(again.json.at("actions"), first.json.at("actions"));
    EXPECT_GT(again.json.value("serverTime", ""), first.json.value("serverTime", ""));
    EXPECT_EQ(Balance(Login("device-1"), "Gems"), 40);

    token = Login("device-1").json.at("token");
    const Reply other = Command(token, "coins_small", "consume", {{"requestId", "another"}});
    EXPECT_EQ(Balance(other, "Gems"), 30);
    // An id longer than 64 characters is malformed.
    EXPECT_EQ(Command(token, "coins_small", "consume", {{"requestId", std::string(65, 'x')}}).status, 400);
}

TEST_F(ShopHandlerTest, AGiftOnACooldownIsTakenOnceAPeriod) {
    const Reply first = Buy("gems_small");
    ASSERT_FALSE(first.json.contains("error")) << first.json.dump();
    EXPECT_EQ(Balance(first, "Gems"), 80);
    EXPECT_EQ(Written(first, "gems_gift").value("value", -1), 0);
    EXPECT_TRUE(Buy("gems_small").json.contains("error"));  // not ready yet

    clockTicks += 14399 * ticksPerSecond;
    EXPECT_TRUE(Buy("gems_small").json.contains("error"));
    clockTicks += 2 * ticksPerSecond;
    EXPECT_FALSE(Buy("gems_small").json.contains("error"));
    // The menu's stocking leaves a used counter as it is.
    EXPECT_TRUE(Written(Command(token, "Menu", "open", {{"source", "race"}}), "gems_gift").is_null());
}

TEST_F(ShopHandlerTest, AnAdPricedRefillNeedsAWatchedAd) {
    EXPECT_TRUE(Buy("fuel_ad").json.contains("error"));
    ASSERT_FALSE(Command(token, "Ads", "watch", {{"placement", "shop_energy"}}).json.contains("error"));
    clockTicks += 6 * ticksPerSecond;
    ASSERT_FALSE(Command(token, "Ads", "reward", {{"placement", "shop_energy"}}).json.contains("error"));
    const Reply bought = Buy("fuel_ad");
    ASSERT_FALSE(bought.json.contains("error")) << bought.json.dump();
    EXPECT_NEAR(Written(bought, "Fuel").value("baseValue", 0.0), 13, 1e-6);
}

TEST_F(ShopHandlerTest, ACrateIsOpenedByTheServerAsItIsBought) {
    const Reply bought = Buy("crate_wooden");
    ASSERT_FALSE(bought.json.contains("error")) << bought.json.dump();
    const auto actions = bought.json["actions"].value("data", nlohmann::json::array());
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].value("type", ""), "CrateRewardAction");
    EXPECT_EQ(actions[0].value("info", ""), "WoodenCrate");
    EXPECT_FALSE(actions[0]["consume"]["items"].empty());
    EXPECT_TRUE(Buy("crate_wooden").json.contains("error"));  // the free one waits for its cooldown
}

TEST_F(ShopHandlerTest, OffersComeOnceFromTheirLevelWithPicturesThisServerServes) {
    ASSERT_FALSE(
        Command(token, "Test", "put", {{"key", "exp"}, {"type", "ExpFeature"}, {"fields", {{"currentLevel", 2}}}})
            .json.contains("error"));
    const Reply opened = Command(token, "Menu", "open", {{"source", "race"}});
    const nlohmann::json offer = Written(opened, "starter_offer");
    ASSERT_EQ(offer.value("type", ""), "SpecialOfferProduct") << opened.json.dump();
    EXPECT_FALSE(offer.contains("fromLevel"));
    const std::string url = offer.value("imageUrl", "");
    const std::string prefix = "http://127.0.0.1:" + std::to_string(_server->port()) + "/pictures/";
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    httplib::Client client("127.0.0.1", _server->port());
    const auto picture = client.Get("/pictures/" + url.substr(prefix.size()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    EXPECT_EQ(client.Get("/pictures/..%2Fshop.yaml")->status, 404);
    EXPECT_EQ(client.Get("/pictures/missing.png")->status, 404);
    // Given once; the pushed offer waits for its own level.
    EXPECT_TRUE(Written(Command(token, "Menu", "open", {{"source", "race"}}), "starter_offer").is_null());

    // Bought once, then gone; one that has run out is no longer sold.
    const Reply bought = Buy("starter_offer");
    ASSERT_FALSE(bought.json.contains("error")) << bought.json.dump();
    EXPECT_EQ(bought.json["meta"].value("deleted", nlohmann::json::array()), nlohmann::json::array({"starter_offer"}));
}

TEST_F(ShopHandlerTest, AConsumeOfAnActionStillConsumesIt) {
    ASSERT_FALSE(Command(token, "Test", "put", {{"bucket", "actions"}, {"key", "note-1"}, {"type", "MessageAction"}})
                     .json.contains("error"));
    const Reply consumed = Command(token, "note-1", "consume");
    EXPECT_EQ(consumed.json["actions"].value("deleted", nlohmann::json::array()), nlohmann::json::array({"note-1"}));
}

// The server's port differs from one run to the next: an offer given in one run is named by the address of the
// run that answers, also one that an earlier run kept with its own address.
TEST_F(ShopHandlerTest, AnOffersPicturesAreNamedByTheServerThatAnswers) {
    ASSERT_FALSE(
        Command(token, "Test", "put", {{"key", "exp"}, {"type", "ExpFeature"}, {"fields", {{"currentLevel", 3}}}})
            .json.contains("error"));
    ASSERT_FALSE(Command(token, "Menu", "open", {{"source", "race"}}).json.contains("error"));
    ASSERT_FALSE(Command(token, "Test", "put",
                         {{"key", "kept_offer"},
                          {"type", "SpecialOfferProduct"},
                          {"fields",
                           {{"iconUrl", "http://127.0.0.1:1/pictures/StarterPackIcon.png"},
                            {"imageUrl", "https://example.org/elsewhere.png"}}}})
                     .json.contains("error"));
    StartServer();
    const std::string prefix = "http://127.0.0.1:" + std::to_string(_server->port()) + "/pictures/";
    const Reply login = Login("device-1");
    const nlohmann::json offer = FindItem(login.json.at("meta"), "starter_offer");
    EXPECT_EQ(offer.value("iconUrl", ""), prefix + "StarterPackIcon.png") << offer.dump();
    EXPECT_EQ(offer.value("imageUrl", ""), prefix + "StarterPack.png");
    EXPECT_EQ(FindItem(login.json.at("actions"), "iron_crate_offer").value("imageUrl", ""),
              prefix + "IronCrateOffer.png");
    const nlohmann::json kept = FindItem(login.json.at("meta"), "kept_offer");
    EXPECT_EQ(kept.value("iconUrl", ""), prefix + "StarterPackIcon.png");
    EXPECT_EQ(kept.value("imageUrl", ""), "https://example.org/elsewhere.png");  // not this server's: as it is
    httplib::Client client("127.0.0.1", _server->port());
    const auto picture = client.Get("/pictures/IronCrateOffer.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
}

}  // namespace
}  // namespace mv8k::localserver
