#include "localserver/handlers/ads/ads_handler.h"

#include <string>

#include "localserver/handlers/price_payment.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

// "Test" "pay" pays the price of its input "price" ({"items": [...]}) as a purchase would.
class AdsHandlerTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer().dispatcher().Add(
            "Test", "pay", [](CommandContext& context) { return PayPrice(context, context.input.at("price")); });
        token = Login("device-1").json.at("token");
    }
    bool Ads(const std::string& command, const std::string& placement) {
        return !Command(token, "Ads", command, {{"placement", placement}}).json.contains("error");
    }
    // Built step by step: nested braces around a json value are easily read as a list instead.
    Reply Pay(nlohmann::json items) {
        nlohmann::json price = nlohmann::json::object();
        price["items"] = std::move(items);
        return Command(token, "Test", "pay", {{"price", price}});
    }
    static nlohmann::json Ad(const std::string& placement) {
        return {{"type", "adCreditPrice"}, {"target", placement}};
    }

    std::string token;
};

TEST_F(AdsHandlerTest, OnlyAnAdWatchedToItsEndPaysACreditOfItsPlacement) {
    EXPECT_FALSE(Ads("reward", "shop_energy"));  // never begun
    ASSERT_TRUE(Ads("watch", "shop_energy"));
    clockTicks += 4 * ticksPerSecond;
    EXPECT_FALSE(Ads("reward", "shop_energy"));  // closed too early
    EXPECT_FALSE(Ads("reward", "race_bonus"));   // another placement
    clockTicks += 2 * ticksPerSecond;
    EXPECT_TRUE(Ads("reward", "shop_energy"));
    EXPECT_FALSE(Ads("reward", "shop_energy"));  // one ad, one credit

    EXPECT_TRUE(Pay({Ad("race_bonus")}).json.contains("error"));
    EXPECT_FALSE(Pay({Ad("shop_energy")}).json.contains("error"));
    EXPECT_TRUE(Pay({Ad("shop_energy")}).json.contains("error"));  // spent
    EXPECT_FALSE(Ads("watch", ""));
}

TEST_F(AdsHandlerTest, CreditsOfAPlacementAreCappedAndAFailedPurchaseKeepsThem) {
    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_TRUE(Ads("watch", "shop_energy"));
        clockTicks += 6 * ticksPerSecond;
        ASSERT_TRUE(Ads("reward", "shop_energy"));
    }
    // An ad and more gems than the player holds: refused as a whole, the credit kept.
    const nlohmann::json tooDear = {Ad("shop_energy"),
                                    {{"type", "currencyValuePrice"}, {"target", "Gems"}, {"value", 100000}}};
    EXPECT_TRUE(Pay(tooDear).json.contains("error"));
    EXPECT_FALSE(Pay({Ad("shop_energy")}).json.contains("error"));
    EXPECT_TRUE(Pay({Ad("shop_energy")}).json.contains("error"));  // at most one was kept
}

}  // namespace
}  // namespace mv8k::localserver
