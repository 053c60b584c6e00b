/*
 * Tests the storyline mode from its rules to its rewards, and the tutorial that accompanies a new
 * player's first race. The rule tests work on the loaded content alone; the others play through a
 * server, where a race is a "start" followed by "complete" or "abandon" on the level's id.
 * Expected prices, times and rewards come from the same rules the server loads, so changed content
 * need not change the tests. Balances are read from a new login, which also renews the token for
 * later commands.
 */
#include <string>
#include <vector>

#include "ghost_record_fixture.h"
#include "localserver/handlers/quick_race/quick_race_record.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/handlers/storyline/storyline_rules.h"
#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

// The storyline rules are built on the quick race rules, so those are loaded first. A failed load
// fails the test but still returns empty rules, so a caller that indexes the levels must expect
// that none are there.
StorylineRules LoadRules() {
    std::string error;
    const auto quickRace = QuickRaceRules::Load("content/server", error);
    EXPECT_TRUE(quickRace) << error;
    auto rules = quickRace ? StorylineRules::Load("content/server", *quickRace, error) : std::nullopt;
    EXPECT_TRUE(rules) << error;
    return rules.value_or(StorylineRules{});
}

TEST(StorylineRulesTest, TasksAreTheSlowestTheMiddleAndTheFastestRideRoundedUpToATenth) {
    // From slowest to fastest the rides are 40.0, 35.0, 30.02 and 24.58. Of the two in the middle
    // the faster one counts, and rounding up gives 30.1 and 24.6.
    EXPECT_EQ(TaskTimesOfRides({30.02, 40.0, 24.58, 35.0}), (std::vector<double>{40.0, 30.1, 24.6}));
    // A single ride is slowest, middle and fastest at once.
    EXPECT_EQ(TaskTimesOfRides({25.0}), (std::vector<double>{25.0, 25.0, 25.0}));
    EXPECT_TRUE(TaskTimesOfRides({}).empty());
}

TEST(StorylineRulesTest, TheMapHasGatesDivisionsSideLevelsAndOneLevelForSale) {
    const StorylineRules rules = LoadRules();
    int points = 0, sides = 0, forSale = 0;
    for (const StorylineLevel& level : rules.levels) {
        ASSERT_EQ(level.tasks.size(), 3u) << level.id;
        // The tasks run from the easiest to the hardest, so each allows less time than the one
        // before. The rides below rely on this order when they pick a task to beat.
        EXPECT_GT(level.tasks[0], level.tasks[1]) << level.id;
        EXPECT_GT(level.tasks[1], level.tasks[2]) << level.id;
        sides += level.side;
        forSale += !level.unlockPrice.is_null();
        // Side levels share the point number of the main path, so they are left out of the count
        // and of the gate rule.
        if (level.side) continue;
        ++points;
        // Points count from 0, so the gates stand at 5, 11, 17 and so on.
        EXPECT_EQ(level.stars > 0, level.point % 6 == 5) << level.id;  // a star gate every sixth point
    }
    EXPECT_GE(points, 18);
    EXPECT_GE(sides, 6);
    EXPECT_EQ(forSale, 1);
    for (const StorylineLevel& level : rules.levels)
        if (!level.side) {
            // Needs the final number of points, hence a second loop. With 18 points the divisions
            // begin at point 12.
            EXPECT_EQ(level.division > 0, level.point >= points * 2 / 3) << level.id;
        }
    ASSERT_FALSE(rules.milestones.empty());
    // Two milestones with the same number of stars would also fail here.
    for (std::size_t i = 1; i < rules.milestones.size(); ++i)
        EXPECT_GT(rules.milestones[i].stars, rules.milestones[i - 1].stars);
}

// Drives levels as the player "device-1". `rules` is the test's own copy of the content, and
// references returned by At point into it, so it must not be reassigned during a test.
class StorylineTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
        rules = LoadRules();
    }
    Reply Level(const std::string& level, const std::string& command, nlohmann::json input = {}) {
        // The default argument `{}` is a null json, which is replaced by an empty object before it
        // is passed on.
        return Command(token, level, command, input.is_null() ? nlohmann::json::object() : std::move(input));
    }
    // The record is made for the same time as the result states, since a result that disagrees
    // with its record is refused.
    static nlohmann::json Run(double time) {
        return {{"time", time},
                {"raceProgress", 1.0},
                {"collectedBonuses", 0},
                {"record", Record(static_cast<float>(time))}};
    }
    // A start and a finished run of `time`; the reply of "complete".
    Reply Ride(const std::string& level, double time) {
        // Each ride starts its level anew and so pays the start's fuel again.
        const Reply start = Level(level, "start");
        EXPECT_FALSE(start.json.contains("error")) << start.json;
        const Reply complete = Level(level, "complete", Run(time));
        EXPECT_FALSE(complete.json.contains("error")) << complete.json;
        return complete;
    }
    nlohmann::json Meta() {
        // A login replies with the whole bucket, whereas a command's reply holds only what it
        // wrote.
        const Reply login = Login("device-1");
        token = login.json.at("token");
        return login.json.at("meta");
    }
    static int64_t Value(const nlohmann::json& meta, const std::string& key) {
        const nlohmann::json item = FindItem(meta, key);
        // Fuel refills with time and keeps its amount in "baseValue"; plain currencies use
        // "value". The conversion drops a fraction, and a missing item throws.
        return item.contains("value") ? item.at("value").get<int64_t>() : item.at("baseValue").get<int64_t>();
    }
    static nlohmann::json Reward(const Reply& reply) {
        // Both defaults are needed: a reply may lack "actions" altogether, as when a race pays
        // nothing.
        for (const auto& item :
             reply.json.value("actions", nlohmann::json::object()).value("data", nlohmann::json::array()))
            if (item.value("type", "") == "StorylineReward") return item;
        return nullptr;
    }
    const StorylineLevel& At(int point, bool side = false) {
        for (const StorylineLevel& level : rules.levels)
            if (level.point == point && level.side == side) return level;
        // Ends the test with a failure when a loop runs past the last point, instead of returning
        // a dangling reference.
        throw std::runtime_error("no such level");
    }

    StorylineRules rules;
    std::string token;
};

TEST_F(StorylineTest, TheMenuWritesTheMapAndTheFirstMilestone) {
    const Reply menu = Command(token, "Menu", "open", {{"source", "app"}});
    const nlohmann::json feature = FindItem(menu.json.at("meta"), "Storyline");
    ASSERT_EQ(feature.at("type"), "Storyline");
    // The first entry of the map names its main level, which must be the first level of the rules.
    EXPECT_EQ(feature.at("data")[0].at("main"), rules.levels[0].id);
    EXPECT_EQ(feature.at("currentMilestone").at("stars"), rules.milestones[0].stars);
    const nlohmann::json level = FindItem(menu.json.at("meta"), rules.levels[0].id);
    EXPECT_EQ(level.at("type"), "Level");
    EXPECT_EQ(level.at("tasks").size(), 3u);
    // The first level is not for sale, so it carries no "unlock".
    EXPECT_FALSE(level.contains("unlock"));
    // Written once: the next menu leaves it be.
    const Reply again = Command(token, "Menu", "open", {{"source", "app"}});
    // A reply that wrote nothing has no "meta", so an empty object stands in for FindItem to
    // search.
    EXPECT_TRUE(FindItem(again.json.value("meta", nlohmann::json::object()), "Storyline").is_null());
}

TEST_F(StorylineTest, EveryJudgedRunIsRecordedForTheAnalyticsService) {
    const std::string level = At(0).id;
    Level(level, "start");
    // Abandoning ends the race, so Ride below has to start the level again.
    const Reply left = Level(level, "abandon", Run(5));
    const Reply finished = Ride(level, At(0).tasks[0]);
    // Both runs must leave exactly one record and differ in "finished": a run that was given up is
    // reported too.
    for (const auto& [reply, done] : {std::pair{left, false}, std::pair{finished, true}}) {
        ASSERT_EQ(reply.json.value("analytics", nlohmann::json::array()).size(), 1u) << reply.json;
        const nlohmann::json record = reply.json.at("analytics")[0];
        EXPECT_EQ(record.at("type"), "DiveRecord");
        EXPECT_EQ(record.at("event"), "raceCompleted");
        EXPECT_EQ(record.at("data").at("mode"), "storyline");
        EXPECT_EQ(record.at("data").at("level"), level);
        EXPECT_EQ(record.at("data").at("finished"), done);
        EXPECT_EQ(record.at("data").at("division_before"), 1);
    }
}

TEST_F(StorylineTest, ARunKeepsTheBestTimeCompletesTheTasksItBeatAndPaysMoreTheFirstTime) {
    const StorylineLevel& first = At(0);
    const nlohmann::json before = Meta();
    const int64_t fuel = Value(before, "Fuel"), coins = Value(before, "Coins");

    // Half a second over the second task's time; this counts on the first task leaving more room
    // than that.
    const Reply slow = Ride(first.id, first.tasks[1] + 0.5);  // beats the first task only
    const nlohmann::json reward = Reward(slow);
    ASSERT_FALSE(reward.is_null()) << slow.json;
    // The flag asks for the higher amount of a first victory; the later runs are compared with the
    // amount for false.
    EXPECT_EQ(reward.at("victoryCoins"), rules.VictoryCoins(first, true));
    EXPECT_EQ(reward.at("bestTime"), reward.at("time"));
    EXPECT_EQ(reward.at("tasks")[0].at("completed"), 1);
    EXPECT_EQ(reward.at("tasks")[1].at("completed"), 0);
    EXPECT_EQ(FindItem(slow.json.at("meta"), first.id).at("tasks")[0].at("completed"), 1);

    // The second start sends the player's own best run as the ghost to beat.
    const Reply start = Level(first.id, "start");
    ASSERT_EQ(start.json.at("result").at("opponents").size(), 1u);
    EXPECT_TRUE(CheckGhostRecord(start.json["result"]["opponents"][0].at("record").get<std::string>()));
    // A tenth under the hardest task beats all three at once.
    const Reply fast = Level(first.id, "complete", Run(first.tasks[2] - 0.1));
    const nlohmann::json again = Reward(fast);
    EXPECT_EQ(again.at("victoryCoins"), rules.VictoryCoins(first, false));
    for (const auto& task : again.at("tasks")) EXPECT_EQ(task.at("completed"), 1);
    // A slower run later keeps the best time and its stars.
    // The same result sent again after its reply was lost is answered as the first time and pays nothing.
    const Reply resent = Level(first.id, "complete", Run(first.tasks[2] - 0.1));
    ASSERT_FALSE(resent.json.contains("error")) << resent.json;
    // The same key shows that it is the first reward again and not a second one of equal size.
    EXPECT_EQ(Reward(resent).at("key"), again.at("key"));
    const nlohmann::json third = Reward(Ride(first.id, first.tasks[0]));
    // The last run only matched the slowest task, yet the reward must still name the earlier best
    // time.
    EXPECT_NEAR(third.at("bestTime").get<double>(), first.tasks[2] - 0.1, 1e-6);

    const nlohmann::json after = Meta();
    // Three starts were paid: the slow run, the fast run and the last one. Sending a result again
    // costs no fuel, and the clock stood still, so nothing was refilled.
    EXPECT_EQ(Value(after, "Fuel"), fuel - 3 * rules.energyPrice);
    // One first victory and two later ones; the result that was sent twice counts once.
    EXPECT_EQ(Value(after, "Coins"), coins + rules.VictoryCoins(first, true) + 2 * rules.VictoryCoins(first, false));
}

TEST_F(StorylineTest, LockedLevelsBadRecordsAndLeftRacesAreRefusedOrPaidNothing) {
    const StorylineLevel& first = At(0);
    // The second point's level needs a star on the first.
    EXPECT_TRUE(Level(At(1).id, "start").json.contains("error"));
    EXPECT_TRUE(Level("Nowhere", "start").json.contains("error"));
    // A level not started, and a record shorter than its time allows, are refused.
    EXPECT_TRUE(Level(first.id, "complete", Run(30)).json.contains("error"));
    ASSERT_FALSE(Level(first.id, "start").json.contains("error"));
    // The result claims 10 seconds while its record is made for 30.
    nlohmann::json forged = Run(10);
    forged["record"] = Record(30);
    EXPECT_TRUE(Level(first.id, "complete", forged).json.contains("error"));
    const int64_t coins = Value(Meta(), "Coins");
    // The refused result has not ended the race, so it can still be abandoned.
    const Reply left = Level(first.id, "abandon", Run(5));
    ASSERT_FALSE(left.json.contains("error")) << left.json;
    EXPECT_TRUE(Reward(left).is_null());
    EXPECT_EQ(Value(Meta(), "Coins"), coins);
    // Abandoning closed the race, so a proper result now comes too late.
    EXPECT_TRUE(Level(first.id, "complete", Run(30)).json.contains("error"));  // over

    // A time equal to the slowest task is enough to open the next point.
    Ride(first.id, first.tasks[0]);
    EXPECT_FALSE(Level(At(1).id, "start").json.contains("error"));
}

TEST_F(StorylineTest, TheSideLevelForSaleIsBoughtOpenOnceAndOthersCannotBe) {
    const StorylineLevel* forSale = nullptr;
    // The loop keeps the last match, which is also the sole one, as the map test requires exactly
    // one level for sale.
    for (const StorylineLevel& level : rules.levels)
        if (!level.unlockPrice.is_null()) forSale = &level;
    ASSERT_NE(forSale, nullptr);
    EXPECT_TRUE(Level(forSale->id, "start").json.contains("error"));  // locked
    EXPECT_TRUE(Level(At(0).id, "unlock").json.contains("error"));    // no price
    const int64_t gems = Value(Meta(), "Gems");
    const Reply bought = Level(forSale->id, "unlock");
    ASSERT_FALSE(bought.json.contains("error")) << bought.json;
    const nlohmann::json level = FindItem(bought.json.at("meta"), forSale->id);
    // The purchase is stored on the level itself, and its offer, the "unlock" field, goes away
    // with it.
    EXPECT_EQ(level.at("forceUnlocked"), true);
    EXPECT_FALSE(level.contains("unlock"));
    // Compared with the price in the rules, and again after the second "unlock", which succeeds
    // without charging.
    EXPECT_EQ(Value(Meta(), "Gems"), gems - forSale->unlockPrice.at("value").get<int64_t>());
    EXPECT_FALSE(Level(forSale->id, "unlock").json.contains("error"));  // again: nothing more paid
    EXPECT_EQ(Value(Meta(), "Gems"), gems - forSale->unlockPrice.at("value").get<int64_t>());
    EXPECT_FALSE(Level(forSale->id, "start").json.contains("error"));
}

TEST_F(StorylineTest, AMilestoneIsClaimedOnceItsStarsAreReachedAndTheNextFollows) {
    EXPECT_TRUE(Command(token, "Storyline", "consumeMilestone").json.contains("error"));
    int stars = 0;
    // Each ride at the hardest task's time earns 3 stars, so a milestone of 7 stars would take
    // three rides. The points are ridden in order because each opens the next.
    for (int point = 0; stars < rules.milestones[0].stars; ++point) {
        Ride(At(point).id, At(point).tasks[2]);
        stars += 3;
    }
    // Read after the rides, so that their victory coins do not count towards the milestone's
    // reward.
    const int64_t coins = Value(Meta(), "Coins");
    const Reply claim = Command(token, "Storyline", "consumeMilestone");
    ASSERT_FALSE(claim.json.contains("error")) << claim.json;
    // The claim moves the feature on to the next milestone in the same reply, and a further claim
    // is measured against that one.
    EXPECT_EQ(FindItem(claim.json.at("meta"), "Storyline").at("currentMilestone").at("stars"),
              rules.milestones[1].stars);
    EXPECT_EQ(Value(Meta(), "Coins"), coins + rules.milestones[0].rewards.at("Coins"));
    EXPECT_TRUE(Command(token, "Storyline", "consumeMilestone").json.contains("error"));
}

TEST_F(StorylineTest, TheBonusIsPaidOnceForOneRewardedAd) {
    const nlohmann::json reward = Reward(Ride(At(0).id, 100));
    // The reward action's own key is the item the bonus is applied to.
    EXPECT_TRUE(Command(token, reward.at("key"), "applyBonus").json.contains("error"));  // no ad watched
    const std::string placement = rules.bonusPrice.at("target");
    ASSERT_FALSE(Command(token, "Ads", "watch", {{"placement", placement}}).json.contains("error"));
    // Moves the server's clock past the length of the ad instead of waiting for it.
    clockTicks += 6 * ticksPerSecond;
    ASSERT_FALSE(Command(token, "Ads", "reward", {{"placement", placement}}).json.contains("error"));
    // Read after the race has paid, so that the difference below is the bonus alone.
    const int64_t coins = Value(Meta(), "Coins");
    ASSERT_FALSE(Command(token, reward.at("key"), "applyBonus").json.contains("error"));
    // Applying it again is answered without an error, but the balance below allows for one payment
    // only.
    EXPECT_FALSE(Command(token, reward.at("key"), "applyBonus").json.contains("error"));
    // The race has already paid the victory coins once, so the bonus adds the rest: at a
    // multiplier of 3, 100 coins bring 200 more.
    const int64_t extra = std::llround(reward.at("victoryCoins").get<double>() * (rules.bonusMultiplier - 1));
    EXPECT_EQ(Value(Meta(), "Coins"), coins + extra);
}

}  // namespace
}  // namespace mv8k::localserver

namespace mv8k::localserver {
namespace {

// The keys of the actions of a reply's "actions" bucket with this group, in the reply's order.
std::vector<nlohmann::json> Steps(const Reply& reply, const std::string& group) {
    // Copies the items, so the steps stay valid after a temporary reply is gone.
    std::vector<nlohmann::json> steps;
    for (const auto& item :
         reply.json.value("actions", nlohmann::json::object()).value("data", nlohmann::json::array()))
        if (item.value("group", "") == group) steps.push_back(item);
    return steps;
}

// Plays the storyline with the tutorial switched on. SetUp has already logged the player in, so a
// test calls MarkNewPlayer to set the tutorial back to waiting and logs in again to receive its
// steps.
class TutorialTest : public StorylineTest {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which starts the server: the option is read at that
        // moment and a later change would not reach it.
        tutorial = true;
        StorylineTest::SetUp();
    }
    // A player whose kit waits for the tutorial.
    void MarkNewPlayer() {
        const Reply put = Command(token, "Test", "put",
                                  {{"bucket", "server"},
                                   {"key", "Tutorial"},
                                   {"type", "TutorialState"},
                                   {"fields", {{"welcome", "waiting"}, {"firstRace", "waiting"}}}});
        ASSERT_FALSE(put.json.contains("error")) << put.json;
    }
};

TEST_F(TutorialTest, ANewPlayerIsWelcomedOnceAndAfterTheFirstRaceLedToThePartItWon) {
    MarkNewPlayer();
    const Reply login = Login("device-1");
    token = login.json.at("token");
    const std::vector<nlohmann::json> welcome = Steps(login, "welcome");
    ASSERT_EQ(welcome.size(), 4u) << login.json;
    for (std::size_t i = 0; i < welcome.size(); ++i) {
        // Keys count from 1 and step ids from 0: the first step is "tutorial-welcome-1" with
        // stepId 0.
        EXPECT_EQ(welcome[i].at("key"), "tutorial-welcome-" + std::to_string(i + 1));
        EXPECT_EQ(welcome[i].at("stepId"), i);
        EXPECT_EQ(welcome[i].at("stepsCount"), 4);
        EXPECT_EQ(welcome[i].at("nonConsumable"), false);
    }
    EXPECT_EQ(welcome[0].at("type"), "TutorialMessageAction");
    EXPECT_EQ(welcome[1].at("type"), "TutorialClickAction");
    EXPECT_EQ(welcome[1].at("markers"), nlohmann::json::array({"MenuStory"}));
    // The steps stay in the player's actions until consumed, so all four are consumed before the
    // next login is checked.
    for (const auto& step : welcome) Command(token, step.at("key"), "consume");
    EXPECT_TRUE(Steps(Login("device-1"), "welcome").empty());  // once
    token = Login("device-1").json.at("token");

    // An abandoned run wins nothing; the first finish wins the wheels, and the menu after it shows the way.
    Level(At(0).id, "start");
    Level(At(0).id, "abandon", {{"time", 0}, {"raceProgress", 0.2}, {"collectedBonuses", 0}, {"record", ""}});
    EXPECT_TRUE(Steps(Command(token, "Menu", "open", {{"source", "race"}}), "garage").empty());
    const Reply finish = Ride(At(0).id, At(0).tasks[0]);
    // Counts instead of searching, so that wheels granted twice would fail as well.
    int won = 0;
    for (const auto& item : finish.json.at("meta").at("data"))
        won += item.value("type", "") == "InventoryItem" && item.value("info", "") == "WheelsRidge";
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(Steps(finish, "garage").empty());  // the race plays its own actions before the menu
    // The steps come with the first menu opened after the finish, not with the race's own reply.
    const std::vector<nlohmann::json> garage = Steps(Command(token, "Menu", "open", {{"source", "race"}}), "garage");
    // Stops the test here if steps are missing, since the lines below index up to 7.
    ASSERT_EQ(garage.size(), 8u);
    EXPECT_EQ(garage[3].at("markers"), nlohmann::json::array({"GaragePart", "WheelsRidge"}));
    EXPECT_EQ(garage[7].at("stepId"), 7);

    // Later races and menus bring neither again.
    const Reply again = Ride(At(0).id, At(0).tasks[0]);
    // The wheels belong to the first finish, so a repeated ride of the same level must not grant
    // them again.
    for (const auto& item : again.json.at("meta").at("data")) EXPECT_NE(item.value("info", ""), "WheelsRidge");
    EXPECT_TRUE(Steps(Command(token, "Menu", "open", {{"source", "race"}}), "garage").empty());
}

// A server started without the tutorial (as the play scripts that do not follow it start theirs) queues none.
TEST_F(StorylineTest, WithTheTutorialSwitchedOffANewPlayerMeetsNone) {
    const Reply login = Login("device-1");
    EXPECT_TRUE(Steps(login, "welcome").empty());
    token = login.json.at("token");
    // The ride matters: a first finish is what brings on the garage steps when the tutorial is on.
    Ride(At(0).id, At(0).tasks[0]);
    EXPECT_TRUE(Steps(Command(token, "Menu", "open", {{"source", "race"}}), "garage").empty());
}

}  // namespace
}  // namespace mv8k::localserver
