#include <set>
#include <string>

#include "ghost_record_fixture.h"
#include "localserver/handlers/quick_race/quick_race_record.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

using Json = nlohmann::json;

class DuelsTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
    }
    Json Duel(const std::string& command, Json input = Json::object()) {
        return Command(token, "DuelRaceFeature", command, std::move(input)).json;
    }
    Json Records() { return Duel("get").at("result").at("items"); }
    static Json Result(const Json& record, double time) {
        return {{"duel", record.at("duelId")},
                {"time", time},
                {"raceProgress", 1.0},
                {"collectedBonuses", 0},
                {"record", Record(static_cast<float>(time))}};
    }
    Json Coins(const Json& reply) { return FindItem(reply.at("meta"), "Coins").at("value"); }

    std::string token;
};

TEST_F(DuelsTest, GetOffersRecordedRunsWithPricesAndRewards) {
    const Json records = Records();
    ASSERT_GE(records.size(), 3u);
    ASSERT_LE(records.size(), 5u);
    std::set<std::string> names;
    for (const Json& record : records) names.insert(record.at("opponent").at("user").at("name").get<std::string>());
    EXPECT_EQ(names.size(), records.size()) << "a rider is offered once, though stock riders ride several levels";
    for (const Json& record : records) {
        EXPECT_EQ(record.at("type"), "DuelRecord");
        EXPECT_FALSE(record.at("opponent").at("user").at("name").get<std::string>().empty());
        EXPECT_TRUE(record.at("opponent").at("player").contains("vehicle"));
        EXPECT_GT(record.at("time").get<double>(), 0);
        // A new player has the map's first level open and the quick race's first division.
        EXPECT_TRUE(record.at("level") == "DustyTrail" || record.at("level") == "QuayDash") << record.at("level");
        EXPECT_EQ(record.at("startPrices").at("items").size(), 1u);
        EXPECT_EQ(record.at("rerollPrices").at("items").size(), 1u);
        EXPECT_EQ(record.at("rewards").at("items").size(), 1u);
        EXPECT_FALSE(record.at("isRevenge"));
    }
    EXPECT_EQ(Records(), records);  // the list stands until a duel is raced or rerolled
}

TEST_F(DuelsTest, RerollReplacesOneRecordForItsPrice) {
    const Json records = Records();
    const Json reply = Duel("reroll", {{"duel", records[1].at("duelId")}});
    const Json after = reply.at("result").at("items");
    ASSERT_EQ(after.size(), records.size());
    EXPECT_NE(after[1].at("duelId"), records[1].at("duelId"));
    EXPECT_EQ(after[0], records[0]);
    EXPECT_TRUE(reply.contains("meta"));  // the price was charged
    EXPECT_TRUE(Duel("reroll", {{"duel", "duel-none"}}).contains("error"));
}

TEST_F(DuelsTest, AWinMovesScoresQueuesTheResultAndTakesTheEmote) {
    const Json record = Records()[0];
    EXPECT_TRUE(Duel("complete", Result(record, 1)).contains("error"));  // not started
    const Json start = Duel("start", {{"duel", record.at("duelId")}});
    EXPECT_EQ(start.at("result").at("level"), record.at("level"));
    EXPECT_TRUE(CheckGhostRecord(start["result"]["opponents"][0].at("record").get<std::string>()));

    const Json reply = Duel("complete", Result(record, record.at("time").get<double>() - 0.5));
    const Json action = FindItem(reply.at("actions"), record.at("duelId").get<std::string>() + "-result");
    EXPECT_EQ(action.at("type"), "DuelRace$Result");
    EXPECT_EQ(action.at("win"), true);
    EXPECT_EQ(action.at("duel"), record.at("duelId"));
    EXPECT_GT(action.at("rewardPoints").get<int>(), 0);
    EXPECT_TRUE(action.at("me").contains("user"));
    EXPECT_EQ(action.at("opponent").at("user"), record.at("opponent").at("user"));
    // Both racers' times, for the victory screen.
    EXPECT_NEAR(action.at("me").at("time").get<double>(), record.at("time").get<double>() - 0.5, 1e-3);
    EXPECT_NEAR(action.at("opponent").at("time").get<double>(), record.at("time").get<double>(), 1e-3);
    EXPECT_TRUE(reply.at("meta").contains("data"));  // the victory's coins

    const Json next = Records();
    EXPECT_GT(next[0].at("pretender").at("score"), record.at("pretender").at("score"));
    for (const Json& offered : next) EXPECT_NE(offered.at("duelId"), record.at("duelId"));
    EXPECT_FALSE(Duel("emoji", {{"duel", record.at("duelId")}, {"emoji", "Laugh"}}).contains("error"));
    EXPECT_TRUE(Duel("emoji", {{"duel", next[0].at("duelId")}, {"emoji", "Laugh"}}).contains("error"));
    EXPECT_TRUE(Duel("emoji", {{"duel", record.at("duelId")}, {"emoji", "../x"}}).contains("error"));
}

TEST_F(DuelsTest, ALostDuelComesBackAsARevengeWithTheWinnersEmote) {
    const Json record = Records()[1];
    Duel("start", {{"duel", record.at("duelId")}});
    const Json reply = Duel("complete", Result(record, record.at("time").get<double>() + 5));
    const Json action = FindItem(reply.at("actions"), record.at("duelId").get<std::string>() + "-result");
    EXPECT_EQ(action.at("win"), false);
    const Json revenge = Records()[0];
    EXPECT_EQ(revenge.at("isRevenge"), true);
    EXPECT_EQ(revenge.at("opponent").at("user"), record.at("opponent").at("user"));
    EXPECT_FALSE(revenge.at("emoji").get<std::string>().empty());
    EXPECT_LT(revenge.at("pretender").at("score"), record.at("pretender").at("score"));
}

TEST_F(DuelsTest, AnUncheckedRecordIsRefusedAndAnAbandonLoses) {
    const Json record = Records()[0];
    Duel("start", {{"duel", record.at("duelId")}});
    Json bad = Result(record, 5);
    bad["record"] = "AAAA";
    EXPECT_TRUE(Duel("complete", bad).contains("error"));
    const Json reply = Duel("abandon", Result(record, 2));
    const Json action = FindItem(reply.at("actions"), record.at("duelId").get<std::string>() + "-result");
    EXPECT_EQ(action.at("win"), false);
    EXPECT_FALSE(action.at("me").contains("time"));  // a ride not finished has no time
}

// A result sent again after its reply was lost is answered as the first time and pays nothing more.
TEST_F(DuelsTest, AResultSentAgainIsAnsweredAsTheFirstTime) {
    const Json record = Records()[0];
    Duel("start", {{"duel", record.at("duelId")}});
    const Json won = Result(record, record.at("time").get<double>() - 0.5);
    const Json first = Duel("complete", won);
    const Json again = Duel("complete", won);
    ASSERT_FALSE(again.contains("error")) << again;
    const std::string action = record.at("duelId").get<std::string>() + "-result";
    EXPECT_EQ(FindItem(again.at("actions"), action), FindItem(first.at("actions"), action));
    EXPECT_EQ(Coins(again), Coins(first));
    Json other = won;
    other["time"] = won.at("time").get<double>() - 0.1;
    EXPECT_TRUE(Duel("complete", other).contains("error"));  // another result of a duel that is over
}

// A duel won gives way to a ride of another rival: the one just beaten is not offered again at once.
TEST_F(DuelsTest, ARivalJustBeatenIsNotOfferedAgain) {
    std::vector<Json> beaten;
    for (int won = 0; won < 4; ++won) {
        const Json record = Records()[0];
        Duel("start", {{"duel", record.at("duelId")}});
        ASSERT_FALSE(Duel("complete", Result(record, record.at("time").get<double>() - 0.5)).contains("error"));
        beaten.push_back(record);
        for (const Json& offered : Records())
            for (const Json& old : beaten) {
                EXPECT_NE(offered.at("opponent").at("user").at("name"), old.at("opponent").at("user").at("name"))
                    << "win " << won;
                EXPECT_FALSE(offered.at("level") == old.at("level") && offered.at("time") == old.at("time"))
                    << "win " << won << ": the ride of " << old.at("opponent").at("user").at("name");
            }
    }
}

TEST_F(DuelsTest, AnotherPlayersCheckedRunIsTheRivalWhereThereIsOne) {
    // Another player wins a quick race of the first level, whose run the server checked and keeps.
    const std::string own = token;
    token = Login("device-2").json.at("token");
    Command(token, "QuickRaceFeature", "join", Json::object());
    Command(token, "QuickRaceFeature", "start", Json::object());
    Json run = {{"time", 20.0}, {"raceProgress", 1.0}, {"collectedBonuses", 0}, {"record", Record(20)}};
    const Json done = Command(token, "QuickRaceFeature", "complete", run).json;
    ASSERT_FALSE(done.contains("error")) << done;
    token = own;
    // One duel of the level rides against that run; no run is offered twice, so others get stock rivals.
    int met = 0;
    for (const Json& record : Records()) {
        const Json& user = record.at("opponent").at("user");
        if (user.at("id").get<std::string>().rfind("rider-", 0) == 0) continue;  // a stock rival
        ++met;
        EXPECT_EQ(record.at("level"), "DustyTrail");
        EXPECT_EQ(user.at("name"), "Rider");
        EXPECT_DOUBLE_EQ(record.at("time").get<double>(), 20.0);
    }
    EXPECT_EQ(met, 1);
}

}  // namespace
}  // namespace mv8k::localserver
