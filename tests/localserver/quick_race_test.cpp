#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ghost_record_fixture.h"
#include "localserver/handlers/quick_race/quick_race_record.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

class QuickRaceTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
    }
    Reply Race(const std::string& command, nlohmann::json input = nlohmann::json::object()) {
        return Command(token, "QuickRaceFeature", command, std::move(input));
    }
    // A join and a start; the start's result.
    nlohmann::json JoinAndStart() {
        const Reply join = Race("join");
        EXPECT_FALSE(join.json.contains("error")) << join.json;
        const Reply start = Race("start");
        EXPECT_FALSE(start.json.contains("error")) << start.json;
        return start.json.value("result", nlohmann::json::object());
    }
    static nlohmann::json Result(float time, float seconds, int bonuses = 0) {
        return {{"time", time}, {"raceProgress", 1.0}, {"collectedBonuses", bonuses}, {"record", Record(seconds)}};
    }
    static nlohmann::json Win() { return Result(10, 10, 1); }
    static nlohmann::json Lose() { return Result(300, 300); }
    // The whole bucket, as a new login of the player sends it; its token replaces the earlier one.
    nlohmann::json Meta() {
        const Reply login = Login(device);
        token = login.json.at("token");
        return login.json.at("meta");
    }
    int64_t Coins(const nlohmann::json& meta) { return FindItem(meta, "Coins").at("value"); }
    static nlohmann::json OfType(const nlohmann::json& bucket, const std::string& type) {
        nlohmann::json found = nlohmann::json::array();
        for (const auto& item : bucket.value("data", nlohmann::json::array()))
            if (item.value("type", "") == type) found.push_back(item);
        return found;
    }
    QuickRaceRules Rules() {
        std::string error;
        auto rules = QuickRaceRules::Load("content/server", error);
        EXPECT_TRUE(rules) << error;
        return rules.value_or(QuickRaceRules{});
    }

    std::string device = "device-1";
    std::string token;
};

TEST_F(QuickRaceTest, TheFirstRaceIsTheEasiestLevelWithItsTutorialAgainstARecordedRide) {
    const QuickRaceRules rules = Rules();
    const Reply join = Race("join");
    const nlohmann::json& result = join.json.at("result");
    EXPECT_EQ(result.at("level"), rules.levels.front().level);
    EXPECT_EQ(result.at("tutorial"), true);
    ASSERT_EQ(result.at("opponents").size(), 1u);
    EXPECT_FALSE(result["opponents"][0].at("user").at("name").get<std::string>().empty());
    EXPECT_FALSE(result["opponents"][0].contains("record"));  // the record comes with the start
    const nlohmann::json rewards = result.at("rewards").at("items");
    EXPECT_EQ(
        rewards[0],
        (nlohmann::json{{"type", "currencyValueReward"}, {"target", "Coins"}, {"value", rules.levels.front().coins}}));
    EXPECT_FALSE(result.contains("price"));

    const Reply start = Race("start");
    const nlohmann::json& race = start.json.at("result");
    EXPECT_EQ(race.at("level"), result["level"]);
    EXPECT_EQ(race.at("opponents")[0].at("user"), result["opponents"][0]["user"]);
    EXPECT_TRUE(CheckGhostRecord(race["opponents"][0].at("record").get<std::string>()));
    EXPECT_FALSE(race.contains("checkpointPrices"));
    EXPECT_FALSE(race.contains("restartPrices"));
    EXPECT_EQ(race.at("user").at("name"), "Rider");
    EXPECT_EQ(race.at("player").at("character").at("info"), "MotocrossSuit");
    EXPECT_EQ(race.at("player").at("vehicle").at("parts").size(), 5u);
    // The energy is charged once; a restart of the race under way is free.
    EXPECT_DOUBLE_EQ(FindItem(start.json.at("meta"), "Fuel").at("baseValue"), 9);
    const Reply restart = Race("start");
    EXPECT_FALSE(restart.json.contains("error"));
    EXPECT_FALSE(restart.json.contains("meta")) << restart.json;
}

TEST_F(QuickRaceTest, AnUpgradeOfAPartIsInTheStatsOfTheNextStart) {
    const nlohmann::json before = JoinAndStart().at("player").at("vehicle").at("stats");
    EXPECT_DOUBLE_EQ(before.at("Power"), 0.25);  // the engine's 10 of 40
    EXPECT_DOUBLE_EQ(before.at("Speed"), 0);
    ASSERT_FALSE(Command(token, "engine1", "upgrade").json.contains("error"));
    Race("abandon", Result(3, 3));
    const nlohmann::json after = JoinAndStart().at("player").at("vehicle").at("stats");
    EXPECT_DOUBLE_EQ(after.at("Power"), 0.3);
    EXPECT_EQ(after.at("Grip"), before.at("Grip"));
}

TEST_F(QuickRaceTest, AVictoryPaysInItsOwnReplyWithTheRewardAndExperienceActions) {
    const QuickRaceRules rules = Rules();
    const int64_t coinsBefore = Coins(Meta());
    const nlohmann::json race = JoinAndStart();
    const Reply complete = Race("complete", Win());
    ASSERT_FALSE(complete.json.contains("error")) << complete.json;
    const nlohmann::json rewardActions = OfType(complete.json.at("actions"), "QuickRace$Reward");
    ASSERT_EQ(rewardActions.size(), 1u);
    const nlohmann::json& reward = rewardActions[0];
    const int64_t victoryCoins = rules.levels.front().coins + (race.at("bonusPosition") >= 0 ? rules.pointCoins : 0);
    EXPECT_EQ(reward.at("victoryCoins"), victoryCoins);
    EXPECT_EQ(reward.at("opponents")[0].at("user"), race["opponents"][0]["user"]);
    EXPECT_EQ(reward.at("bonusMultiplier"), rules.bonusMultiplier);
    EXPECT_EQ(reward.at("applyBonus").at("items")[0], rules.bonusPrice);
    EXPECT_EQ(reward.at("divisionMultiplier"), 0);  // no division bonus in the first division
    EXPECT_EQ(Coins(complete.json.at("meta")), coinsBefore + victoryCoins);

    const nlohmann::json exp = OfType(complete.json.at("actions"), "ExpRewardAction");
    ASSERT_EQ(exp.size(), 1u);
    EXPECT_EQ(exp[0].at("group"), reward.at("group"));
    EXPECT_EQ(exp[0].at("prevExp"), 0);
    EXPECT_EQ(exp[0].at("fixedExp"), rules.levels.front().exp);
    EXPECT_EQ(exp[0].at("level"), (nlohmann::json{{"level", 1}, {"exp", rules.firstLevelExp}}));
    EXPECT_EQ(exp[0].at("divisionRewardActivated"), false);  // the first division gives no bonus
    EXPECT_EQ(exp[0].at("divisionRewardCounter").at("value"), 0);
    EXPECT_EQ(exp[0].at("divisionRewardCounter").at("maxValue"), 0);  // nor any to count
    EXPECT_EQ(FindItem(complete.json.at("meta"), "exp").at("value"), rules.levels.front().exp);

    // The same result again, as after a lost reply: success, the same actions, nothing paid twice.
    const Reply again = Race("complete", Win());
    ASSERT_FALSE(again.json.contains("error")) << again.json;
    EXPECT_EQ(OfType(again.json.at("actions"), "QuickRace$Reward").size(), 1u);
    EXPECT_EQ(Coins(again.json.at("meta")), coinsBefore + victoryCoins);
    EXPECT_EQ(Coins(Meta()), coinsBefore + victoryCoins);
    // Another result without a started race is refused.
    EXPECT_EQ(Race("complete", Result(9, 9)).json, (nlohmann::json{{"error", "This race is over."}}));
    EXPECT_TRUE(Race("abandon", Win()).json.contains("error"));
}

TEST_F(QuickRaceTest, ResultsAreCheckedBeforeAnythingIsStoredOrPaid) {
    EXPECT_TRUE(Race("complete", Win()).json.contains("error"));  // no race started
    JoinAndStart();
    const int64_t coins = Coins(Meta());
    nlohmann::json noRecord = Win();
    noRecord["record"] = "AAAA";
    nlohmann::json textTime = Win();
    textTime["time"] = "10";
    nlohmann::json missing = Win();
    missing.erase("collectedBonuses");
    const nlohmann::json refused[] = {
        noRecord,
        textTime,
        missing,
        Result(-1, 1),
        Result(5000, 10),
        Result(5, 10),  // the record rides longer than the time says
        {{"time", 10}, {"raceProgress", 2}, {"collectedBonuses", 0}, {"record", Record(10)}}};
    for (const nlohmann::json& input : refused) {
        const Reply reply = Race("complete", input);
        EXPECT_TRUE(reply.json.contains("error")) << input.dump().substr(0, 120);
        EXPECT_FALSE(reply.json.contains("meta"));
    }
    EXPECT_EQ(Coins(Meta()), coins);
    EXPECT_FALSE(Race("complete", Win()).json.contains("error"));  // the race still stands
}

TEST_F(QuickRaceTest, ADefeatOrAnAbandonQueuesTheFailAction) {
    const QuickRaceRules rules = Rules();
    JoinAndStart();
    const int64_t coins = Coins(Meta());
    const Reply lost = Race("complete", Lose());
    const nlohmann::json fail = OfType(lost.json.at("actions"), "QuickRace$Fail");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_EQ(fail[0].at("rewards").at("items")[0].at("value"), rules.defeatCoins);
    EXPECT_EQ(fail[0].at("time"), 300);
    EXPECT_EQ(Coins(lost.json.at("meta")), coins + rules.defeatCoins);
    EXPECT_EQ(OfType(lost.json.at("actions"), "ExpRewardAction")[0].at("fixedExp"), rules.defeatExp);

    JoinAndStart();
    const Reply left = Race("abandon", Result(4, 0.5f));  // a partial record is not judged
    const nlohmann::json abandoned = OfType(left.json.at("actions"), "QuickRace$Fail");
    ASSERT_EQ(abandoned.size(), 1u);
    EXPECT_TRUE(abandoned[0].at("rewards").at("items").empty());
    EXPECT_EQ(abandoned[0].at("time"), 0);  // no finish time
    EXPECT_EQ(OfType(left.json.at("actions"), "ExpRewardAction")[0].at("fixedExp"), 0);
    EXPECT_TRUE(FindItem(left.json.at("meta"), "Coins").is_null());  // nothing paid
    EXPECT_EQ(Coins(Meta()), coins + rules.defeatCoins);
}

TEST_F(QuickRaceTest, TheVictoryBonusIsPaidOnceForOneRewardedAdWatchedToItsEnd) {
    const QuickRaceRules rules = Rules();
    ASSERT_EQ(rules.bonusPrice.at("type"), "adCreditPrice");
    const std::string placement = rules.bonusPrice.at("target");
    JoinAndStart();
    const Reply complete = Race("complete", Win());
    const nlohmann::json reward = OfType(complete.json.at("actions"), "QuickRace$Reward").at(0);
    const int64_t coins = Coins(complete.json.at("meta"));
    EXPECT_TRUE(Command(token, reward.at("key"), "applyBonus").json.contains("error"));  // no ad watched

    ASSERT_FALSE(Command(token, "Ads", "watch", {{"placement", placement}}).json.contains("error"));
    clockTicks += 6 * ticksPerSecond;
    ASSERT_FALSE(Command(token, "Ads", "reward", {{"placement", placement}}).json.contains("error"));
    const Reply bonus = Command(token, reward.at("key"), "applyBonus");
    ASSERT_FALSE(bonus.json.contains("error")) << bonus.json;
    const int64_t extra = std::llround(reward.at("victoryCoins").get<double>() * (rules.bonusMultiplier - 1));
    EXPECT_EQ(Coins(bonus.json.at("meta")), coins + extra);
    EXPECT_EQ(FindItem(bonus.json.at("actions"), reward.at("key")).at("bonusApplied"), 1);
    // Sent again: answered, not paid again, and no credit is needed for it.
    EXPECT_FALSE(Command(token, reward.at("key"), "applyBonus").json.contains("error"));
    EXPECT_EQ(Coins(Meta()), coins + extra);

    const std::string exp = OfType(complete.json.at("actions"), "ExpRewardAction").at(0).at("key");
    EXPECT_TRUE(Command(token, exp, "applyBonus").json.contains("error"));
    Command(token, reward.at("key"), "consume");
    EXPECT_TRUE(Command(token, reward.at("key"), "applyBonus").json.contains("error"));
}

TEST_F(QuickRaceTest, AnInterstitialAdFollowsEveryThirdRace) {
    for (int race = 1; race <= 6; ++race) {
        JoinAndStart();
        const Reply done = Race(race % 2 ? "complete" : "abandon", race % 2 ? Win() : Result(3, 3));
        const nlohmann::json ads = OfType(done.json.at("actions"), "InterstitialAction");
        ASSERT_EQ(ads.size(), race % 3 == 0 ? 1u : 0u) << race;
        if (ads.empty()) continue;
        EXPECT_EQ(ads[0].at("placement"), "between_races");
        // With the race's other actions, so that it shows after their screens.
        EXPECT_EQ(ads[0].at("group"), OfType(done.json.at("actions"), "ExpRewardAction").at(0).at("group"));
    }
}

TEST_F(QuickRaceTest, VictoriesRiseLevelsWithTheirRewardsAndThenTheDivision) {
    const QuickRaceRules rules = Rules();
    const int32_t needed = rules.divisions.front().winsToRise;
    nlohmann::json levelUps = nlohmann::json::array();
    nlohmann::json promotion;
    for (int race = 0; race < needed; ++race) {
        JoinAndStart();
        const Reply complete = Race("complete", Result(10 + race * 0.5f, 10 + race * 0.5f));
        ASSERT_FALSE(complete.json.contains("error")) << complete.json;
        for (const auto& action : OfType(complete.json.at("actions"), "ExpLevelUpAction")) levelUps.push_back(action);
        const nlohmann::json division = OfType(complete.json.at("actions"), "DivisionRelegationAction");
        if (!division.empty()) promotion = division[0];
    }
    ASSERT_FALSE(levelUps.empty());
    EXPECT_EQ(levelUps[0].at("level").at("level"), 2);
    EXPECT_FALSE(levelUps[0].at("rewards").at("items").empty());
    EXPECT_EQ(promotion, (nlohmann::json{{"key", promotion.value("key", "")},
                                         {"type", "DivisionRelegationAction"},
                                         {"division", "division2"},
                                         {"divisionInc", 1}}));
    const nlohmann::json meta = Meta();
    EXPECT_EQ(FindItem(meta, "leagues").at("currentDivision"), "division2");
    EXPECT_GE(FindItem(meta, "exp").at("currentLevel"), 2);
    // The rise leaves a message with its rewards in the mail box, after the welcome.
    const nlohmann::json mail = Command(token, "MessageBoxFeature", "all").json.at("result").at("items");
    ASSERT_EQ(mail.size(), 2u) << mail;
    EXPECT_EQ(mail[1].at("title"), "Promoted!");
    EXPECT_FALSE(mail[1].at("rewards").at("items").empty());
    // The new division pays its bonus, its experience as many times as a period allows, and again in the next.
    const int64_t periods[] = {1, 2, 3, 3, 1};
    for (int race = 0; race < 5; ++race) {
        if (race == 4) clockTicks += (rules.divisionBonusCooldown + 1) * ticksPerSecond;
        JoinAndStart();
        const Reply next = Race("complete", Win());
        const nlohmann::json exp = OfType(next.json.at("actions"), "ExpRewardAction").at(0);
        EXPECT_NE(exp.at("division"), "division1");
        EXPECT_EQ(exp.at("divisionRewardCounter").at("value"), periods[race]) << race;
        EXPECT_EQ(exp.at("divisionRewardCounter").at("maxValue"), rules.divisionBonuses);
        const std::size_t division = std::stoul(exp.at("division").get<std::string>().substr(8)) - 1;  // "divisionN"
        EXPECT_EQ(exp.at("divisionExp"), race == 3 ? 0 : rules.divisions.at(division).exp) << race;
        EXPECT_EQ(exp.at("divisionRewardActivated"), race != 3);
        EXPECT_GT(OfType(next.json.at("actions"), "QuickRace$Reward").at(0).at("divisionCoins"), 0);
    }
}

TEST_F(QuickRaceTest, ALevelRewardPartJoinsTheInventory) {
    const QuickRaceRules rules = Rules();
    // Enough experience for level 3, whose reward holds a part.
    const int64_t exp = rules.ExpToRise(1) + rules.ExpToRise(2);
    Command(token, "Test", "put",
            {{"key", "exp"},
             {"type", "ExpFeature"},
             {"fields", {{"currentLevel", 1}, {"levelsCount", 30}, {"value", exp - 1}, {"nextValue", 100}}}});
    JoinAndStart();
    const Reply complete = Race("complete", Lose());
    const nlohmann::json parts = OfType(complete.json.at("meta"), "InventoryItem");
    ASSERT_EQ(parts.size(), 1u) << complete.json.at("meta");
    EXPECT_EQ(parts[0].at("info"), "EngineRidge");
    EXPECT_EQ(parts[0].at("progression"), 16);  // from the garage rules
    const nlohmann::json levelUps = OfType(complete.json.at("actions"), "ExpLevelUpAction");
    ASSERT_EQ(levelUps.size(), 2u);
    const nlohmann::json items = levelUps[1].at("rewards").at("items");
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& item) { return item["type"] == "createItem"; }));
    EXPECT_EQ(FindItem(complete.json.at("meta"), "exp").at("currentLevel"), 3);
}

TEST_F(QuickRaceTest, TheStoredRunsOfOtherPlayersBecomeOpponents) {
    // Two players ride the first level slower than every recorded ride; a new player's first race is set
    // against the slowest rides.
    for (const char* other : {"device-2", "device-3"}) {
        token = Login(other).json.at("token");
        JoinAndStart();
        ASSERT_FALSE(Race("complete", Result(200, 200)).json.contains("error"));
    }
    token = Login("device-4").json.at("token");
    const nlohmann::json opponent = JoinAndStart().at("opponents").at(0);
    EXPECT_EQ(opponent.at("user").at("name"), "Rider");
    EXPECT_TRUE(CheckGhostRecord(opponent.at("record").get<std::string>()));
    EXPECT_EQ(opponent.at("player").at("character").at("info"), "MotocrossSuit");
}

// A record pays and is kept only as a ride of its level: from the start to the finish, never faster than a bike,
// its last frame at its time. A refused one pays nothing; one stored before this check is never served.
TEST_F(QuickRaceTest, ARecordIsHeldAgainstItsLevelBeforeItPaysOrIsKept) {
    const QuickRaceRules rules = Rules();
    const std::string level = JoinAndStart().at("level");
    const float finish = static_cast<float>(rules.FindLevel(level)->finish);
    const int64_t coins = Coins(Meta());
    const auto ride = [](float time, std::vector<uint8_t> bytes) {
        return nlohmann::json{
            {"time", time}, {"raceProgress", 1.0}, {"collectedBonuses", 0}, {"record", Base64(bytes)}};
    };
    std::vector<uint8_t> teleport = RecordBytes(30, {}, finish);
    std::memcpy(&teleport[5 + 20 * 4 + 4], &finish, 4);  // the fifth frame, at 1 s, already at the finish
    const nlohmann::json refused[] = {
        ride(0, RecordBytes(0, {0, 0})),             // no time and two frames at the start
        ride(30, RecordBytes(30, {}, finish - 20)),  // short of the finish
        ride(5, RecordBytes(5, {}, finish)),         // faster than any bike
        ride(30, teleport),
        ride(20, RecordBytes(30, {}, finish)),  // the time is not the record's
        ride(40, RecordBytes(30, {}, finish)),
    };
    for (const nlohmann::json& input : refused) {
        const Reply reply = Race("complete", input);
        EXPECT_EQ(reply.json, (nlohmann::json{{"error", "This race could not be checked."}})) << input["time"];
    }
    EXPECT_EQ(Coins(Meta()), coins);
    EXPECT_FALSE(Race("complete", ride(30, RecordBytes(30, {}, finish))).json.contains("error"));

    // Two runs that were kept before, slower than every recorded ride, and a new player's first race.
    for (const char* other : {"device-2", "device-3"}) {
        const std::string otherToken = Login(other).json.at("token");
        const Reply put =
            Command(otherToken, "Test", "put",
                    {{"bucket", "server"},
                     {"key", "run-" + level},
                     {"type", "QuickRaceRun"},
                     {"fields", {{"level", level}, {"time", 3000}, {"record", Base64(RecordBytes(0, {0, 0}))}}}});
        ASSERT_FALSE(put.json.contains("error")) << put.json;
    }
    token = Login("device-4").json.at("token");
    const nlohmann::json opponent = JoinAndStart().at("opponents").at(0);
    EXPECT_NE(opponent.at("record"), Base64(RecordBytes(0, {0, 0})));
}

TEST_F(QuickRaceTest, TheStockRidesAreRidesOfTheirLevels) {
    const QuickRaceRules rules = Rules();
    for (const QuickRaceLevel& level : rules.levels)
        for (const StockRide& stock : rules.rides.at(level.level))
            EXPECT_TRUE(IsRideOfLevel(stock.record, stock.time, {level.finish, rules.maxRideSpeed}))
                << level.level << " " << stock.time;
}

// Counts from the client are held to what the level has: a victory with 10^18 reward points is paid as one.
TEST_F(QuickRaceTest, CollectedBonusesCountNoMoreThanTheLevelHolds) {
    const QuickRaceRules rules = Rules();
    std::vector<int64_t> paid;  // beyond the level's coins
    for (const int64_t bonuses : {int64_t{1}, int64_t{1'000'000'000'000'000'000}}) {
        const std::string level = JoinAndStart().at("level");
        nlohmann::json input = Win();
        input["collectedBonuses"] = bonuses;
        input["time"] = 10 + static_cast<double>(paid.size());
        input["record"] = Record(10 + static_cast<float>(paid.size()));
        const Reply complete = Race("complete", input);
        ASSERT_FALSE(complete.json.contains("error")) << complete.json;
        const int64_t victoryCoins = OfType(complete.json.at("actions"), "QuickRace$Reward").at(0).at("victoryCoins");
        paid.push_back(victoryCoins - rules.FindLevel(level)->coins);
    }
    EXPECT_EQ(paid[0], rules.pointCoins);
    EXPECT_EQ(paid[1], rules.pointCoins);
}

TEST_F(QuickRaceTest, TheRivalRidesNearThePlayersOwnBestAndIsNotMetTwiceInARow) {
    // Other players ride the first level in 56 to 66 s and one in 100 s, all slower than every recorded
    // ride; the player rides it in 61 s and then loses each race. Later races of that level are set against
    // the runs near 61 s, never the same rival twice running, and no level comes twice in a row.
    const std::vector<float> others = {100, 56, 58, 60, 62, 64, 66};
    for (std::size_t other = 0; other < others.size(); ++other) {
        token = Login("device-" + std::to_string(other + 2)).json.at("token");
        JoinAndStart();
        ASSERT_FALSE(Race("complete", Result(others[other], others[other])).json.contains("error"));
    }
    token = Login(device).json.at("token");
    const std::string first = JoinAndStart().at("level");
    ASSERT_FALSE(Race("complete", Result(61, 61)).json.contains("error"));
    std::vector<double> rivals;
    std::string last = first;
    for (int race = 0; race < 8 && rivals.size() < 3; ++race) {
        const std::string level = JoinAndStart().at("level");
        EXPECT_NE(level, last) << "race " << race;
        last = level;
        const Reply lost = Race("complete", Lose());
        const nlohmann::json fail = OfType(lost.json.at("actions"), "QuickRace$Fail");
        ASSERT_EQ(fail.size(), 1u) << lost.json;
        if (level == first) rivals.push_back(fail[0].at("opponents").at(0).at("time"));
        for (const auto& action : lost.json.at("actions").at("data")) Command(token, action.at("key"), "consume");
    }
    ASSERT_GE(rivals.size(), 2u);
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        EXPECT_NEAR(rivals[i], 61, 5);
        if (i > 0) {
            EXPECT_NE(rivals[i], rivals[i - 1]);
        }
    }
}

// A stock rider rides every level: the rider just met is not drawn again on the next level either, so that a
// run of races meets a new face each time.
TEST_F(QuickRaceTest, TheRiderJustMetIsNotTheNextRivalOnAnotherLevel) {
    std::vector<std::string> names;
    for (int race = 0; race < 16; ++race) {
        clockTicks += 600 * ticksPerSecond;
        const Reply join = Race("join");
        ASSERT_FALSE(join.json.contains("error")) << join.json;
        names.push_back(join.json.at("result").at("opponents").at(0).at("user").value("name", ""));
        ASSERT_FALSE(Race("start").json.contains("error"));
        const Reply complete = Race("complete", race % 2 ? Win() : Lose());
        ASSERT_FALSE(complete.json.contains("error")) << complete.json;
        for (const auto& action : complete.json.at("actions").at("data")) Command(token, action.at("key"), "consume");
    }
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], names[i - 1]) << "race " << i;
}

// A rival met lately is passed over for another ride near the player's best, never for one far off the pace:
// once the player has beaten every ride of a level, the rival there is one of its three fastest rides, though
// the riders of those ride the fastest rides of the neighbouring levels too and were met there.
TEST_F(QuickRaceTest, ARivalMetLatelyGivesWayToAnotherNearRideNotToAFarOne) {
    const QuickRaceRules rules = Rules();
    std::set<std::string> beaten;
    int weighed = 0;
    for (int race = 0; race < 30; ++race) {
        clockTicks += 600 * ticksPerSecond;
        const std::string level = JoinAndStart().at("level");
        const Reply complete = Race("complete", Win());
        ASSERT_FALSE(complete.json.contains("error")) << complete.json;
        const double rival =
            OfType(complete.json.at("actions"), "QuickRace$Reward").at(0).at("opponents").at(0).at("time");
        const std::vector<StockRide>& rides = rules.rides.at(level);  // slow to fast
        if (beaten.contains(level)) {
            EXPECT_LE(rival, rides[rides.size() - 3].time) << level << " race " << race;
            ++weighed;
        }
        beaten.insert(level);
        for (const auto& action : complete.json.at("actions").at("data")) Command(token, action.at("key"), "consume");
    }
    EXPECT_GE(weighed, 15);
}

// Half an hour as a new player would spend it: a race each 90 s, three won of four, an upgrade whenever the
// coins allow. The energy lasts, and the player rises levels, wins a part and reaches the next division.
TEST_F(QuickRaceTest, HalfAnHourOfRacingLevelsUpWinsPartsAndRisesADivision) {
    int upgrades = 0;
    for (int race = 0; race < 20; ++race) {
        clockTicks += 90 * ticksPerSecond;
        JoinAndStart();
        const bool win = race % 4 != 3;
        const Reply complete = Race("complete", win ? Win() : Lose());
        ASSERT_FALSE(complete.json.contains("error")) << "race " << race << ": " << complete.json;
        for (const auto& action : complete.json.at("actions").at("data")) Command(token, action.at("key"), "consume");
        for (const char* part : {"engine1", "wheels1", "body1"})
            upgrades += !Command(token, part, "upgrade").json.contains("error");
    }
    const nlohmann::json meta = Meta();
    EXPECT_GE(FindItem(meta, "exp").at("currentLevel"), 4);
    EXPECT_NE(FindItem(meta, "leagues").at("currentDivision"), "division1");
    EXPECT_FALSE(FindItem(meta, "won-1").is_null());
    EXPECT_GE(upgrades, 4);
}

TEST_F(QuickRaceTest, NoStartWithoutEnergy) {
    Command(token, "Test", "put",
            {{"key", "Fuel"},
             {"type", "GrowingCurrency"},
             {"fields",
              {{"baseValue", 0.5},
               {"baseValueAt", FormatRoundTrip(clockTicks)},
               {"fillFactor", 300},
               {"maxValue", 10},
               {"unlimited", 0}}}});
    Race("join");
    const Reply refused = Race("start");
    EXPECT_TRUE(refused.json.contains("error")) << refused.json;
    clockTicks += 150 * ticksPerSecond;  // half a unit more
    const Reply start = Race("start");
    ASSERT_FALSE(start.json.contains("error")) << start.json;
    EXPECT_NEAR(FindItem(start.json.at("meta"), "Fuel").at("baseValue").get<double>(), 0, 1e-6);
}

}  // namespace
}  // namespace mv8k::localserver
