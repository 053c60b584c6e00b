/*
 * Plays tournaments through server commands and checks the JSON that comes back, from joining to
 * the claimed reward. Joining and listing go to the feature's key, while rides, race starts and
 * the claim go to the key of the item the feature listed. The order matters: finish the join
 * level, join, ride the qualification, start and complete races, then claim the reward before
 * joining again. Expected numbers come from the rules loaded out of the content folder, and expiry
 * is reached by adding to clockTicks instead of waiting.
 */
#include <string>

#include "ghost_record_fixture.h"
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"
#include "localserver/handlers/tournaments/tournament_rules.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

class TournamentTest : public LocalServerTest {
protected:
    // The server must run before the login, and the login gives the token that later commands
    // carry. If the rules fail to load, value_or leaves default ones, and the check on joinLevel
    // ends the setup with the loader's error; gtest then skips the test body.
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
        std::string error;
        rules = TournamentRules::Load("content/server", error).value_or(TournamentRules{});
        ASSERT_FALSE(rules.joinLevel.empty()) << error;
    }
    Reply Feature(const std::string& command) { return Command(token, "DivisionTournamentFeature", command); }
    // The join level finished, as the storyline keeps it.
    void FinishJoinLevel() {
        // Runs are keyed by level name, so this builds an object of the form {joinLevel: {"time":
        // 20.0}}.
        const nlohmann::json runs = {{rules.joinLevel, {{"time", 20.0}}}};
        Command(token, "Test", "put",
                {{"bucket", "server"}, {"key", "Storyline"}, {"type", "StorylineState"}, {"fields", {{"runs", runs}}}});
    }
    // Finishes the level first because the join is refused without it. The check is an EXPECT
    // since ASSERT macros cannot be used in a function that returns a value.
    nlohmann::json Joined() {
        FinishJoinLevel();
        const Reply join = Feature("join");
        EXPECT_FALSE(join.json.contains("error")) << join.json;
        return join.json["result"]["items"][0];
    }
    // `time` is the result the client claims and `seconds` sets the record sent as its proof.
    // Result(12, 12) agrees with itself and is accepted, while Result(5, 50) claims 5 against a
    // record made for 50 and is refused.
    static nlohmann::json Result(float time, float seconds) {
        return {{"time", time}, {"raceProgress", 1.0}, {"collectedBonuses", 0}, {"record", Record(seconds)}};
    }
    // The pointer leads into the passed JSON, so a temporary argument is good only until the end
    // of the full expression. An unknown id gives nullptr.
    static const nlohmann::json* Member(const nlohmann::json& tournament, const std::string& id) {
        for (const nlohmann::json& member : tournament["members"])
            if (member["memberId"] == id) return &member;
        return nullptr;
    }
    // Returns a copy, so the item outlives the array it came from. With no match the nullptr
    // becomes a JSON null, which is why callers check is_object().
    static nlohmann::json FirstOfType(const nlohmann::json& bucket, const std::string& type) {
        for (const auto& item : bucket.value("data", nlohmann::json::array()))
            if (item.value("type", "") == type) return item;
        return nullptr;
    }
    // Each call asks the server again; a table fetched earlier is a snapshot and does not follow
    // later races.
    nlohmann::json Tournament() { return Feature("get").json["result"]["items"][0]; }

    TournamentRules rules;
    std::string token;
};

TEST_F(TournamentTest, JoiningNeedsTheLevelAndMakesATableOfRecordedRiders) {
    EXPECT_EQ(Feature("get").json["result"]["items"], nlohmann::json::array());
    // The level is not finished yet at this point, so the join is refused; Joined() below writes
    // the storyline state and then succeeds.
    EXPECT_EQ(Feature("join").json["error"], "Tournaments open later in the storyline.");
    const nlohmann::json tournament = Joined();
    EXPECT_EQ(tournament["type"], "FreeForAll");
    const std::size_t members = tournament["members"].size();
    EXPECT_GE(members, static_cast<std::size_t>(rules.minMembers));
    EXPECT_LE(members, static_cast<std::size_t>(rules.maxMembers));
    EXPECT_EQ(tournament["membersCountMax"], rules.maxMembers);
    const int64_t started = ParseRoundTrip(tournament["startedAt"].get<std::string>()).value();
    const int64_t expired = ParseRoundTrip(tournament["expiredAt"].get<std::string>()).value();
    // Both dates parse to ticks while the rule's duration is in seconds, hence the factor.
    EXPECT_EQ(expired - started, rules.duration * ticksPerSecond);
    ASSERT_EQ(tournament["rewardGroups"].size(), 3u);
    // Position is the group's first place: three places come before this group, and its count of 7
    // makes it cover places 4 to 10.
    EXPECT_EQ(tournament["rewardGroups"][2]["position"], 4);
    EXPECT_EQ(tournament["rewardGroups"][2]["count"], 7);
    int locals = 0;
    for (const nlohmann::json& member : tournament["members"]) {
        EXPECT_EQ(member["memberId"], member["user"]["id"]);
        EXPECT_EQ(member["canFight"], false);  // nobody before the qualification
        EXPECT_TRUE(member["start"]["items"].is_array());
        // Until the qualification is ridden, the local player is the one member not marked as
        // joined, so exactly one is expected.
        if (member["joined"] == false) ++locals;
    }
    EXPECT_EQ(locals, 1);
    EXPECT_EQ(Feature("join").json["error"], "A tournament is already under way.");
    EXPECT_EQ(
        Command(token, tournament["key"], "start", {{"opponent", tournament["members"][0]["memberId"]}}).json["error"],
        "Ride the qualification first.");
}

TEST_F(TournamentTest, QualificationThenAWinTakesTrophiesFromTheMemberAndADefeatGivesSome) {
    const nlohmann::json joined = Joined();
    const std::string id = joined["key"];
    ASSERT_FALSE(Command(token, id, "calibrationStart").json.contains("error"));
    // The refusal does not use up the qualification: the next complete succeeds without another
    // calibrationStart.
    EXPECT_EQ(Command(token, id, "calibrationComplete", Result(5, 50)).json["error"],
              "This race could not be checked.");
    ASSERT_FALSE(Command(token, id, "calibrationComplete", Result(12, 12)).json.contains("error"));
    nlohmann::json tournament = Tournament();
    std::string local, opponent;
    // After the qualification the others can be fought and the local player cannot fight
    // themselves, so canFight now tells them apart. The first member who can be fought becomes the
    // opponent.
    for (const nlohmann::json& member : tournament["members"]) {
        if (member["canFight"] == false)
            local = member["memberId"];
        else if (opponent.empty())
            opponent = member["memberId"];
    }
    ASSERT_FALSE(local.empty());
    EXPECT_EQ(Member(tournament, local)->at("joined"), true);
    EXPECT_GE(Member(tournament, local)->at("trophies"), rules.qualificationBase);
    EXPECT_EQ(Command(token, id, "calibrationStart").json["error"], "The qualification is ridden.");

    // Taken before the race, so the later checks compare changes and not totals that depend on the
    // content.
    const int64_t mine = Member(tournament, local)->at("trophies"),
                  theirs = Member(tournament, opponent)->at("trophies");
    const Reply start = Command(token, id, "start", {{"opponent", opponent}});
    ASSERT_FALSE(start.json.contains("error")) << start.json;
    EXPECT_EQ(start.json["result"]["opponents"][0]["user"]["id"], opponent);
    const Reply win = Command(token, id, "complete",
                              {{"opponent", opponent},
                               {"time", 12.0},
                               {"raceProgress", 1.0},
                               {"collectedBonuses", 0},
                               {"record", Record(12)}});
    ASSERT_FALSE(win.json.contains("error")) << win.json;
    std::string error;
    const std::optional<DailyTaskRules> daily = DailyTaskRules::Load("content/server", error);
    ASSERT_TRUE(daily) << error;
    // Two rides were accepted, the qualification and the race, and one of them was a win. With 10
    // points a race and 5 a win that would be 2 * 10 + 5 = 25; the refused ride adds nothing.
    EXPECT_EQ(FindItem(win.json.at("meta"), dailyTaskFeatureKey).at("points"), 2 * daily->racePoints + daily->winPoints)
        << "the qualification and the win count toward the daily tasks";
    const nlohmann::json finish = FirstOfType(win.json["actions"], "FreeForAll$FinishRace");
    ASSERT_TRUE(finish.is_object());
    EXPECT_EQ(finish["win"], true);
    EXPECT_EQ(finish["tournament"], id);
    EXPECT_EQ(finish["tournamentExpiredAt"], joined["expiredAt"]);
    EXPECT_EQ(finish["opponent"]["user"]["id"], opponent);
    tournament = Tournament();
    // A win moves trophies: the player gains exactly what the opponent loses.
    EXPECT_EQ(Member(tournament, local)->at("trophies"), mine + rules.winTrophies);
    EXPECT_EQ(Member(tournament, opponent)->at("trophies"), theirs - rules.winTrophies);
    // This payload has an opponent but neither time nor record, so it is turned down as
    // unreadable.
    EXPECT_EQ(Command(token, id, "complete", {{"opponent", opponent}}).json["error"],
              "This race result cannot be read.");

    ASSERT_FALSE(Command(token, id, "start", {{"opponent", opponent}}).json.contains("error"));
    // A time of 300 is slow enough to lose. Result() carries no opponent, so it is added before
    // sending.
    nlohmann::json lose = Result(300, 300);
    lose["opponent"] = opponent;
    const Reply defeat = Command(token, id, "complete", lose);
    const nlohmann::json lost = FirstOfType(defeat.json["actions"], "FreeForAll$FinishRace");
    EXPECT_EQ(lost["win"], false);
    // The race is over, so riding it again is a new start: the defeat screen's restart shows what that start costs.
    EXPECT_EQ(lost["restartPrices"], Member(Tournament(), opponent)->at("start"));
    EXPECT_EQ(lost["restartPrices"]["items"][0]["value"], rules.energyPrice);
    // The defeat is taken from the total after the win: from 100, a win of 30 and a defeat of 10
    // would leave 120.
    EXPECT_EQ(Member(Tournament(), local)->at("trophies"), mine + rules.winTrophies - rules.defeatTrophies);
}

TEST_F(TournamentTest, TheTableLivesWithServerTimeAndEndsWithResultsAndAReward) {
    const nlohmann::json joined = Joined();
    const std::string id = joined["key"];
    ASSERT_FALSE(Command(token, id, "calibrationStart").json.contains("error"));
    ASSERT_FALSE(Command(token, id, "calibrationComplete", Result(12, 12)).json.contains("error"));
    const nlohmann::json before = Tournament();
    // Ten simulation periods, turned from seconds into ticks, are enough for the other members'
    // standings to change.
    clockTicks += 10 * rules.simulationPeriod * ticksPerSecond;
    const nlohmann::json after = Tournament();
    EXPECT_EQ(after, Tournament()) << "the same time gives the same table";
    EXPECT_NE(before["members"], after["members"]);

    // Added on top of the ten periods above, a full duration is sure to pass expiredAt.
    clockTicks += rules.duration * ticksPerSecond;
    // This is the first request after the expiry; its reply carries both the results action and
    // the reward that takes the tournament's place in the items.
    const Reply get = Feature("get");
    const nlohmann::json& items = get.json["result"]["items"];
    const nlohmann::json results = FirstOfType(get.json["actions"], "FreeForAll$ResultAction");
    ASSERT_TRUE(results.is_object()) << get.json;
    EXPECT_EQ(results["members"].size(), joined["members"].size());
    EXPECT_FALSE(results["members"][0].contains("start"));
    ASSERT_EQ(items.size(), 1u);  // the local player beat every ride of the qualification: placed high
    EXPECT_EQ(items[0]["type"], "FreeForAll$Reward");
    EXPECT_EQ(Feature("join").json["error"], "Claim the last tournament's reward first.");
    // The old key still answers after the end, and being over is reported although "x" was never a
    // member's id.
    EXPECT_EQ(Command(token, id, "start", {{"opponent", "x"}}).json["error"], "This tournament is over.");

    const Reply claim = Command(token, items[0]["key"], "consume");
    ASSERT_FALSE(claim.json.contains("error")) << claim.json;
    const nlohmann::json shown = FirstOfType(claim.json["actions"], "RewardAction");
    ASSERT_TRUE(shown.is_object()) << "the reward screen shows what the place paid";
    EXPECT_FALSE(shown["consume"]["items"].empty());
    EXPECT_EQ(Feature("get").json["result"]["items"], nlohmann::json::array());
    // Claiming emptied the list and lifted the block, and the finished join level still counts, so
    // a new tournament can begin.
    EXPECT_FALSE(Feature("join").json.contains("error"));
}

TEST(TournamentRulesTest, PlacesFallInTheirGroups) {
    TournamentRules rules;
    // The last number in each entry differs from the place count, which comes first: 1, 2 and 7
    // cover place 1, places 2 to 3 and places 4 to 10. Place 11 is past the end and 0 is before
    // the first, so both give nullptr. The checks compare addresses, so the result must point into
    // rewardGroups itself.
    rules.rewardGroups = {{1, {}, 1}, {2, {}, 1}, {7, {}, 0}};
    EXPECT_EQ(rules.GroupOfPlace(1), &rules.rewardGroups[0]);
    EXPECT_EQ(rules.GroupOfPlace(3), &rules.rewardGroups[1]);
    EXPECT_EQ(rules.GroupOfPlace(10), &rules.rewardGroups[2]);
    EXPECT_EQ(rules.GroupOfPlace(11), nullptr);
    EXPECT_EQ(rules.GroupOfPlace(0), nullptr);
}

}  // namespace
}  // namespace mv8k::localserver
