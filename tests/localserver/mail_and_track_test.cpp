/*
 * Follows a new player's welcome message and the seven-day reward track from the login to the last
 * claim. Both pay through a command whose reply holds the new balances and a "RewardAction" to
 * show, and both are tried again too soon or once too often. Time passes by moving `clockTicks`
 * forward, so the waits of many hours take no real time.
 */
#include <string>

#include "localserver/server_time.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

class MailAndTrackTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        const Reply login = Login("device-1");
        token = login.json.at("token");
        meta = login.json.at("meta");
    }
    // The messages come in the command's "result" and not in a bucket, so the list is asked for
    // anew each time.
    nlohmann::json Mail() { return Command(token, "MessageBoxFeature", "all").json.at("result").at("items"); }
    int64_t Balance(const nlohmann::json& bucket, const std::string& currency) {
        return FindItem(bucket, currency).at("value").get<int64_t>();
    }
    // The "stage" of the day marked current.
    static int64_t CurrentStage(const nlohmann::json& track) {
        for (const auto& day : track.at("rewards"))
            if (day.at("isCurrent") == true) return day.at("stage");
        // No day has this stage, so a track without a current day fails the comparison.
        return -1;
    }

    std::string token;
    nlohmann::json meta;
};

TEST_F(MailAndTrackTest, TheWelcomeIsCollectedOnceAndStaysOutOfTheBuckets) {
    nlohmann::json mail = Mail();
    ASSERT_EQ(mail.size(), 1u) << mail;
    const std::string key = mail[0].at("key");
    EXPECT_EQ(mail[0].at("type"), "MessageBoxItem");
    EXPECT_EQ(mail[0].at("title"), "Welcome, rider!");
    EXPECT_TRUE(ParseRoundTrip(mail[0].at("time").get<std::string>()));
    EXPECT_TRUE(FindItem(meta, key).is_null());  // the box is sent by its own command only

    const Reply consumed = Command(token, key, "consume");
    ASSERT_FALSE(consumed.json.contains("error")) << consumed.json;
    EXPECT_EQ(Balance(consumed.json.at("meta"), "Coins"), Balance(meta, "Coins") + 300);
    EXPECT_EQ(Balance(consumed.json.at("meta"), "Gems"), Balance(meta, "Gems") + 5);
    const nlohmann::json shown = consumed.json.at("actions").at("data").at(0);
    EXPECT_EQ(shown.at("type"), "RewardAction");
    EXPECT_EQ(shown.at("consume").at("items").size(), 2u);
    EXPECT_FALSE(consumed.json.contains("server"));
    EXPECT_TRUE(Mail().empty());

    // A consume sent again after its reply was lost pays nothing, and a later login brings no new welcome.
    const Reply again = Command(token, key, "consume");
    // The repeat is no error, as the client cannot know that the first one went through; the lack
    // of "meta" shows that no balance changed.
    EXPECT_FALSE(again.json.contains("error")) << again.json;
    EXPECT_FALSE(again.json.contains("meta")) << again.json;
    token = Login("device-1").json.at("token");
    EXPECT_TRUE(Mail().empty());
}

TEST_F(MailAndTrackTest, TheTrackPaysADayThenWaitsTwentyHoursForTheNext) {
    nlohmann::json track = FindItem(meta, "SubscriptionFeature");
    ASSERT_EQ(track.at("rewards").size(), 7u);
    EXPECT_EQ(CurrentStage(track), 1);
    EXPECT_FALSE(track.contains("rewardAt"));  // the first day can be claimed at once

    const Reply first = Command(token, "SubscriptionFeature", "consumeReward");
    ASSERT_FALSE(first.json.contains("error")) << first.json;
    EXPECT_EQ(Balance(first.json.at("meta"), "Coins"), Balance(meta, "Coins") + 200);
    EXPECT_EQ(first.json.at("actions").at("data").at(0).at("type"), "RewardAction");
    track = FindItem(first.json.at("meta"), "SubscriptionFeature");
    EXPECT_EQ(CurrentStage(track), 2);
    const auto usedAt = ParseRoundTrip(track.at("usedAt").get<std::string>());
    const auto rewardAt = ParseRoundTrip(track.at("rewardAt").get<std::string>());
    // Both times must have parsed before they are dereferenced below.
    ASSERT_TRUE(usedAt && rewardAt);
    EXPECT_EQ(*rewardAt - *usedAt, 20 * 3600 * ticksPerSecond);

    // Refused, paying nothing, until the wait is over.
    clockTicks += (20 * 3600 - 60) * ticksPerSecond;
    // The clock stands 71,940 seconds after the first claim, 60 short of the 72,000 that make 20
    // hours.
    const Reply early = Command(token, "SubscriptionFeature", "consumeReward");
    EXPECT_TRUE(early.json.contains("error")) << early.json;
    EXPECT_FALSE(early.json.contains("meta"));
    clockTicks += 61 * ticksPerSecond;
    // Another 61 seconds bring it to 72,001, just past the wait. The refused attempt must not have
    // started the wait anew, or this claim would fail as well.
    const Reply second = Command(token, "SubscriptionFeature", "consumeReward");
    ASSERT_FALSE(second.json.contains("error")) << second.json;
    EXPECT_EQ(CurrentStage(FindItem(second.json.at("meta"), "SubscriptionFeature")), 3);

    // After the seventh day the track starts again from the first.
    for (int day = 3; day <= 7; ++day) {
        // Each claim starts its own wait, so the clock has to move before every one. The track
        // stands at day 3 here, and five claims take it past day 7. A refused claim has no "meta",
        // so at() would throw and end the test.
        clockTicks += 20 * 3600 * ticksPerSecond;
        track = FindItem(Command(token, "SubscriptionFeature", "consumeReward").json.at("meta"), "SubscriptionFeature");
    }
    EXPECT_EQ(CurrentStage(track), 1);
}

}  // namespace
}  // namespace mv8k::localserver
