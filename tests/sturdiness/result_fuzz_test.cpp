// The "result" of a race's, a duel's or a tournament's reply, damaged: each reader takes what it can and no
// programming fault comes of it. A fault there lost the reply without a word to the player: RACE did nothing.
#include <functional>

#include <gtest/gtest.h>

#include "entry/entry_fixture.h"
#include "modes/duels/duel_race_api.h"
#include "modes/quick/quick_race_api.h"
#include "modes/register_types.h"
#include "modes/storyline/storyline_api.h"
#include "modes/tournaments/division_tournament.h"
#include "sturdiness/fuzz.h"

namespace mv8k::entry {
namespace {

using Reader = std::function<void(const server::ServerRequestOutput&)>;

// Results as the stand-in server sends them, a ghost's record cut short.
const nlohmann::json player = {
    {"character", {{"info", "EnduroSuit"}}},
    {"vehicle",
     {{"parts", {{{"info", "BodyScout"}, {"itemType", "Body"}}, {{"info", "WheelsScout"}, {"itemType", "Wheels"}}}},
      {"stats", nlohmann::json::object()}}}};
// Nested in the replies below, like `player`. Constants of one file are initialized from top to
// bottom, so these parts must stand above the trees that copy them.
const nlohmann::json user = {
    {"country", ""}, {"icon", "http://127.0.0.1:1/avatars/Avatar2.png"}, {"id", "rider-1"}, {"name", "Dune Fox"}};
// The library takes a brace list as an object when each element is a pair that begins with a
// string, and otherwise as an array. The additional braces here thus make "items" an array of one
// object; without them it would be the object itself.
const nlohmann::json prices = {{"items", {{{"target", "Fuel"}, {"type", "growingCurrencyValuePrice"}, {"value", 1}}}}};
// Two rewards of different shape: the second has no "target".
const nlohmann::json rewards = {{"items",
                                 {{{"target", "Coins"}, {"type", "currencyValueReward"}, {"value", 80}},
                                  {{"type", "expCurrencyValueReward"}, {"value", 40}}}}};
const nlohmann::json join = {{"level", "DustyTrail"},
                             {"tutorial", true},
                             {"opponents", {{{"player", player}, {"user", user}}}},
                             {"rewards", rewards}};
// Read by three readers: quick race, storyline and duel. Unlike in `join`, the opponent carries a
// "record".
const nlohmann::json start = {{"level", "DustyTrail"},
                              {"canRestart", true},
                              {"canUseCheckpoint", true},
                              {"bonusPosition", 1},
                              {"user", user},
                              {"player", player},
                              {"restartPrices", prices},
                              {"checkpointPrices", prices},
                              {"opponents", {{{"player", player}, {"user", user}, {"record", "ApoAAAAAACA3Ex99"}}}}};
const nlohmann::json duels = {{"items",
                               {{{"type", "DuelRecord"},
                                 {"key", "duel-1"},
                                 {"duelId", "duel-1"},
                                 {"level", "QuayDash"},
                                 {"isRevenge", false},
                                 {"opponent", {{"player", player}, {"user", user}, {"score", 1000}}},
                                 {"pretender", {{"score", 1000}}},
                                 {"rerollPrices", prices},
                                 {"startPrices", prices},
                                 {"rewards", rewards},
                                 {"rewardPoints", 20},
                                 {"time", 37.78}}}}};
// Two entries of unlike shape: a full tournament and a reward entry with no more than its type and
// key. Both tournament readers get this tree.
const nlohmann::json tournament = {
    {"items",
     {{{"type", "FreeForAll"},
       {"key", "cup-1"},
       {"expiredAt", "2026-12-31T00:00:00.0000000Z"},
       {"members", {{{"memberId", "m1"}, {"user", user}, {"player", player}, {"trophies", 3}}}},
       {"rewardGroups", {{{"rewards", rewards}}}}},
      {{"type", "FreeForAll$Reward"}, {"key", "reward-1"}}}}};

// Calls the reply readers directly on text, with no request in between, so that an exception
// reaches the test instead of being handled on the way.
class ResultFuzz : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        modes::RegisterTypes();
    }
    // The reader on TEXT as the reply's whole body; the fault's text, or empty.
    static std::string FaultOf(const Reader& read, const std::string& text) {
        try {
            // The hash goes on unchecked even when the text could not be read, so a reader has to
            // cope with a null one too.
            read({text, foundation::Hash::FromString(text)});
        } catch (const std::exception& fault) {
            // Returned as text rather than thrown on, so that the caller can report the round and
            // the input and go on to the next reader.
            return fault.what();
        }
        return {};
    }
};

TEST_F(ResultFuzz, DamagedResultsAreReadWithoutFaults) {
    BootEntry();
    ASSERT_TRUE(GameLogin());
    // Pairs each reader with a sound result of the kind it expects; the name marks the failures of
    // its passes.
    const struct {
        const char* name;
        Reader read;
        nlohmann::json result;
    } readers[] = {
        {"quick race join", [](const auto& output) { modes::QuickRaceReplies::ReadJoin(output); }, join},
        {"quick race start", [](const auto& output) { modes::QuickRaceReplies::ReadStart(output); }, start},
        {"storyline start", [](const auto& output) { modes::StorylineReplies::ReadStart(output); }, start},
        {"duel start", [](const auto& output) { modes::DuelRaceReplies::ReadStart(output); }, start},
        {"duels", [](const auto& output) { modes::DuelRaceReplies::ReadRecords(output); }, duels},
        {"tournament", [](const auto& output) { modes::DivisionTournamentReplies::ReadReload(output); }, tournament},
        {"tournament join", [](const auto& output) { modes::DivisionTournamentReplies::ReadJoin(output); }, tournament},
    };
    // One generator serves all the readers in turn. A reader that stops early leaves it at another
    // point, so the readers after it then see other damage than in a run without faults. To repeat
    // a failure, keep the seed, the order and the rounds.
    sturdiness::Mutator mutator(sturdiness::Seed());
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        // Replies whose result is missing or of another kind, then damaged ones.
        for (const char* text : {"{}", R"({"result":null})", R"({"result":[]})", R"({"result":"x"})", "[]", ""})
            EXPECT_EQ(FaultOf(reader.read, text), "") << text;
        // The sound reply comes first: if that already faulted, the damaged rounds would say
        // nothing about damage. Only the absence of a fault is checked, not the values read.
        const nlohmann::json reply = {{"serverTime", "2026-12-30T10:00:00.0000000Z"}, {"result", reader.result}};
        EXPECT_EQ(FaultOf(reader.read, reply.dump()), "");
        for (int round = 0, rounds = sturdiness::Rounds(300); round < rounds; ++round) {
            // Each round starts from the sound reply, so damage doesn't pile up. Changes are made
            // to the tree and not to the bytes, which keeps most texts readable, so that the
            // damage reaches the reader and not just the parser. "serverTime" may be hit as well
            // as the result.
            const std::string text = sturdiness::Dump(mutator.Tree(reply));
            const std::string fault = FaultOf(reader.read, text);
            EXPECT_EQ(fault, "") << "round " << round << "\n" << text.substr(0, 600);
            if (!fault.empty()) break;  // one a reader, so that each reader is tried
        }
    }
}

}  // namespace
}  // namespace mv8k::entry
