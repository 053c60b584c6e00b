/*
 * Exercises the claim of a RaceBonusAction through real HTTP requests: the price is charged and
 * the reward granted together, or nothing changes. SetUp starts a server and logs in, "Test" "put"
 * plants a bonus in the player's "actions" bucket, and "claimBonus" is then sent with the bonus's
 * key as its item. The player starts with 50 Gems and 1500 Coins, which the expected balances
 * build on.
 */
#include <string>

#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

class RaceMetaHandlerTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
    }
    // The amounts are json rather than integers so that a test can also plant a text or a
    // fraction.
    void PutBonus(const std::string& key, nlohmann::json gems, nlohmann::json coins = 100) {
        const nlohmann::json fields = {
            {"claimBonus", {{"items", {{{"type", "currencyValuePrice"}, {"target", "Gems"}, {"value", gems}}}}}},
            {"bonusRewards", {{"items", {{{"type", "currencyValueReward"}, {"target", "Coins"}, {"value", coins}}}}}}};
        Command(token, "Test", "put",
                {{"bucket", "actions"}, {"key", key}, {"type", "RaceBonusAction"}, {"fields", fields}});
    }
    // Throws when the reply has no "meta" or the currency is not in it, so it suits replies that
    // wrote that balance.
    int64_t Balance(const Reply& reply, const std::string& currency) {
        return FindItem(reply.json.at("meta"), currency).at("value").get<int64_t>();
    }

    std::string token;
};

TEST_F(RaceMetaHandlerTest, ABonusIsPaidAndGrantedOnceAndAClaimThatComesAgainSucceeds) {
    PutBonus("bonus", 5);
    const Reply claimed = Command(token, "bonus", "claimBonus");
    ASSERT_FALSE(claimed.json.contains("error")) << claimed.json;
    EXPECT_EQ(Balance(claimed, "Gems"), 45);
    EXPECT_EQ(Balance(claimed, "Coins"), 1600);
    EXPECT_EQ(FindItem(claimed.json.at("actions"), "bonus").at("bonusRewardActivated"), true);

    const Reply again = Command(token, "bonus", "claimBonus");  // its reply was lost
    EXPECT_FALSE(again.json.contains("error")) << again.json;
    EXPECT_FALSE(again.json.contains("meta")) << again.json;  // nothing charged or granted
}

TEST_F(RaceMetaHandlerTest, AClaimIsRefusedForAnUnaffordablePriceAndForAnythingButABonus) {
    PutBonus("dear", 500);
    // 500 Gems are more than the 50 held, and no item "nothing" was ever put.
    for (const char* key : {"dear", "user", "nothing"}) {
        const Reply refused = Command(token, key, "claimBonus");
        EXPECT_TRUE(refused.json.contains("error")) << key;
        EXPECT_FALSE(refused.json.contains("meta")) << key;
    }
}

// A price or reward that cannot be read is neither charged as nothing nor paid as nothing: the claim fails.
TEST_F(RaceMetaHandlerTest, AMalformedPriceOrRewardFailsTheClaimAndChangesNothing) {
    PutBonus("text-price", "5");
    PutBonus("fraction-reward", 5, 2.5);
    for (const char* key : {"text-price", "fraction-reward"}) {
        const Reply failed = Command(token, key, "claimBonus");
        EXPECT_EQ(failed.status, 500) << key;
    }
    PutBonus("bonus", 5);
    // 50 - 5 = 45. Had "fraction-reward" been charged its readable price of 5 before its reward
    // failed, this would be 40.
    EXPECT_EQ(Balance(Command(token, "bonus", "claimBonus"), "Gems"), 45);  // the failed claims took nothing
}

}  // namespace
}  // namespace mv8k::localserver
