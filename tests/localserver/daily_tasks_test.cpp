#include <string>

#include "ghost_record_fixture.h"
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

class DailyTasksTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
        std::string error;
        auto loaded = DailyTaskRules::Load("content/server", error);
        ASSERT_TRUE(loaded) << error;
        rules = *loaded;
    }
    // A quick race joined, started and finished: won in 10 s or lost in 300 s.
    Reply RaceOnce(bool win) {
        Command(token, "QuickRaceFeature", "join");
        Command(token, "QuickRaceFeature", "start");
        const float time = win ? 10 : 300;
        return Command(token, "QuickRaceFeature", "complete",
                       {{"time", time}, {"raceProgress", 1.0}, {"collectedBonuses", 0}, {"record", Record(time)}});
    }
    nlohmann::json Tasks() {
        const Reply login = Login("device-1");
        token = login.json.at("token");
        return FindItem(login.json.at("meta"), dailyTaskFeatureKey);
    }
    int64_t Coins() {
        const Reply login = Login("device-1");
        token = login.json.at("token");
        return FindItem(login.json.at("meta"), "Coins").at("value");
    }

    DailyTaskRules rules;
    std::string token;
};

TEST_F(DailyTasksTest, TheLoginSendsThePeriodWithItsMilestonesAndNoPoints) {
    const nlohmann::json tasks = Tasks();
    ASSERT_TRUE(tasks.is_object());
    EXPECT_EQ(tasks.at("points"), 0);
    EXPECT_EQ(tasks.at("maxPoints"), rules.milestones.back().points);
    ASSERT_EQ(tasks.at("milestones").size(), rules.milestones.size());
    const nlohmann::json& first = tasks.at("milestones")[0];
    EXPECT_EQ(first.at("points"), rules.milestones[0].points);
    EXPECT_EQ(first.at("available"), false);
    EXPECT_EQ(first.at("claimed"), false);
    EXPECT_EQ(first.at("rewards").at("items")[0].at("type"), "currencyValueReward");
    const int64_t resetAt = ParseRoundTrip(tasks.at("resetAt").get<std::string>()).value_or(0);
    const int64_t finishAt = ParseRoundTrip(tasks.at("finishAt").get<std::string>()).value_or(0);
    EXPECT_EQ(finishAt - resetAt, rules.periodSeconds * ticksPerSecond);
}

TEST_F(DailyTasksTest, RacesCountInTheirOwnReplyAndAWinCountsMore) {
    const Reply lost = RaceOnce(false);
    ASSERT_FALSE(lost.json.contains("error")) << lost.json;
    EXPECT_EQ(FindItem(lost.json.at("meta"), dailyTaskFeatureKey).at("points"), rules.racePoints);
    const Reply won = RaceOnce(true);
    EXPECT_EQ(FindItem(won.json.at("meta"), dailyTaskFeatureKey).at("points"), 2 * rules.racePoints + rules.winPoints);
    // The same result sent again counts nothing more.
    const Reply again =
        Command(token, "QuickRaceFeature", "complete",
                {{"time", 10.0f}, {"raceProgress", 1.0}, {"collectedBonuses", 0}, {"record", Record(10)}});
    ASSERT_FALSE(again.json.contains("error")) << again.json;
    EXPECT_EQ(Tasks().at("points"), 2 * rules.racePoints + rules.winPoints);
    // A race left before its finish is no race ridden.
    Command(token, "QuickRaceFeature", "join");
    Command(token, "QuickRaceFeature", "start");
    Command(token, "QuickRaceFeature", "abandon",
            {{"time", 3.0}, {"raceProgress", 0.2}, {"collectedBonuses", 0}, {"record", ""}});
    EXPECT_EQ(Tasks().at("points"), 2 * rules.racePoints + rules.winPoints);
}

TEST_F(DailyTasksTest, MilestonesAreClaimedOnceEachInOrderAndPointsStopAtTheMaximum) {
    EXPECT_EQ(Command(token, dailyTaskFeatureKey, "consumeMilestone").json.at("error"), "There is no reward to claim.");
    for (int i = 0; i < 12; ++i) RaceOnce(true);
    nlohmann::json tasks = Tasks();
    EXPECT_EQ(tasks.at("points"), rules.milestones.back().points);
    const int64_t before = Coins();
    const Reply claim = Command(token, dailyTaskFeatureKey, "consumeMilestone");
    ASSERT_FALSE(claim.json.contains("error")) << claim.json;
    const nlohmann::json milestones = FindItem(claim.json.at("meta"), dailyTaskFeatureKey).at("milestones");
    EXPECT_EQ(milestones[0].at("claimed"), true);
    EXPECT_EQ(milestones[1].at("claimed"), false);
    const nlohmann::json action = claim.json.at("actions").at("data")[0];
    EXPECT_EQ(action.at("type"), "RewardAction");
    EXPECT_EQ(action.at("consume").at("items")[0].at("value"), rules.milestones[0].rewards.at("Coins"));
    EXPECT_EQ(Coins(), before + rules.milestones[0].rewards.at("Coins"));
    for (std::size_t i = 1; i < rules.milestones.size(); ++i)
        EXPECT_FALSE(Command(token, dailyTaskFeatureKey, "consumeMilestone").json.contains("error"));
    EXPECT_TRUE(Command(token, dailyTaskFeatureKey, "consumeMilestone").json.contains("error"));
}

TEST_F(DailyTasksTest, ANewPeriodStartsFromNothingWhereTheLastEnded) {
    RaceOnce(true);
    ASSERT_FALSE(Command(token, dailyTaskFeatureKey, "consumeMilestone").json.contains("error"));
    const nlohmann::json first = Tasks();
    // Unchanged within the period: "meta" answers with nothing new.
    const Reply same = Command(token, dailyTaskFeatureKey, "meta");
    ASSERT_FALSE(same.json.contains("error")) << same.json;
    EXPECT_FALSE(same.json.contains("meta"));
    clockTicks += (2 * rules.periodSeconds + 60) * ticksPerSecond;
    const Reply next = Command(token, dailyTaskFeatureKey, "meta");
    const nlohmann::json tasks = FindItem(next.json.at("meta"), dailyTaskFeatureKey);
    EXPECT_EQ(tasks.at("points"), 0);
    EXPECT_EQ(tasks.at("milestones")[0].at("claimed"), false);
    const int64_t firstReset = ParseRoundTrip(first.at("resetAt").get<std::string>()).value_or(0);
    EXPECT_EQ(ParseRoundTrip(tasks.at("resetAt").get<std::string>()),
              firstReset + 2 * rules.periodSeconds * ticksPerSecond);
}

}  // namespace
}  // namespace mv8k::localserver
