/*
 * Checks how duel replies are read, how the manager keeps its list of records through rerolls, and
 * where the emotes come from. BootDuels decides what is under test: without an API the node gets
 * DuelRaceFeature, and with one it gets the manager over a fake that answers from `reply`. The
 * reading tests pass JSON to the readers, while the reroll test follows a request through the
 * manager to its list, its callback and the game event. Emotes are read from database records, so
 * these must be in place before the node is constructed.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/events/game_event_handler.h"
#include "app/events/game_events_registry.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/hash.h"
#include "modes/duels/duel_race_actions.h"
#include "modes/duels/duel_race_api.h"
#include "modes/duels/duel_race_feature.h"
#include "modes/duels/duel_race_items.h"
#include "modes/duels/duel_race_manager.h"
#include "modes/duels/emotes.h"
#include "modes_fixture.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::modes {
namespace {

using ReloadResponse = server::ResponseData<DuelsReloadResultData>;

// Each call gives a separate object, which matters because the tests compare records by pointer.
// The free reroll price means that rerolling such a record needs no currency.
std::shared_ptr<DuelRecordData> NewRecord(const std::string& id) {
    auto record = std::make_shared<DuelRecordData>();
    record->id = id;
    record->rerollPrice = server::FreePriceData::instance();
    return record;
}

// The duels' server as a test tells it to answer.
class FakeDuelRaceApi final : public app::AppComponent, public IDuelRaceApi {
public:
    std::vector<std::string> calls;
    // Answers reloads and rerolls alike. It is handed to the job as the request is made, so a test
    // must set it before calling the manager.
    std::function<ReloadResponse()> reply;

    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput&, DuelRaceManager&) override {
        return foundation::AsyncJobUtils::JobFromAction<bool>([] { return true; });
    }
    std::shared_ptr<ReloadJob> ReloadDuels() override { return Answer("get"); }
    // No test here rides a duel, so starting, completing and abandoning one give no job.
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StartDuelRaceResultData>>> StartDuelRace(
        const std::string&) override {
        return nullptr;
    }
    // A reroll is answered with a whole new list, the same type as a reload, so the two differ
    // only in their log entry.
    std::shared_ptr<ReloadJob> RerollOpponent(const std::string& duelId) override { return Answer("reroll " + duelId); }
    std::shared_ptr<race::RaceCompleteJob> CompleteDuelRace(const std::string&, const race::RaceLocalResult&) override {
        return nullptr;
    }
    std::shared_ptr<race::RaceCompleteJob> AbandonDuelRace(const std::string&, const race::RaceLocalResult&) override {
        return nullptr;
    }
    std::shared_ptr<foundation::IAsyncJob<bool>> SetDuelEmote(const std::string& duelId,
                                                              const std::string& emoteId) override {
        calls.push_back("emoji " + duelId + " " + emoteId);
        return foundation::AsyncJobUtils::JobFromAction<bool>([] { return true; });
    }

private:
    // Logs the call before the job exists, so a request that goes on to fail is counted too.
    // Nothing is held back here, and the tests check the outcome right after calling the manager.
    std::shared_ptr<ReloadJob> Answer(std::string call) {
        calls.push_back(std::move(call));
        return foundation::AsyncJobUtils::JobFromAction<ReloadResponse>(reply);
    }
};

// Joins the fake API to the manager under test, as the first of the two features BootDuels can
// choose.
class FakeDuelRaceFeature final : public app::AssetFeature {
public:
    explicit FakeDuelRaceFeature(std::shared_ptr<FakeDuelRaceApi> api) : _api(std::move(api)) {}

protected:
    void OnConstruct() override {
        AddComponent(_api);
        AddComponent(std::make_shared<DuelRaceManager>());
    }

private:
    std::shared_ptr<FakeDuelRaceApi> _api;
};

// Keeps a copy of each reroll event, so a test can check both how many were sent and which records
// they named.
struct RerollRecorder : app::IGameEventHandler<RerollDuelRecordGameEventData> {
    std::vector<RerollDuelRecordGameEventData> events;
    void HandleEvent(const RerollDuelRecordGameEventData& data) override { events.push_back(data); }
};

class DuelsTest : public ModesFixture {
protected:
    // A null `api` selects DuelRaceFeature. EmotesFeature is added in either case, so the emote
    // tests do not depend on that choice.
    void BootDuels(std::shared_ptr<FakeDuelRaceApi> api = nullptr, bool withEmotes = true) {
        std::vector<std::shared_ptr<app::IDBItem>> records;
        if (withEmotes)
            for (const char* name : {"Laugh", "Wink"}) records.push_back(meta::Record<EmoteInfo>(name));
        // The emote records go in with the currency and UI records that BootModes adds, before any
        // feature that reads them is constructed.
        BootModes(std::move(records));
        duelNode = app::AppNode::CreateNode("Duels");
        if (api)
            duelNode->AddFeature(std::make_shared<FakeDuelRaceFeature>(std::move(api)));
        else
            duelNode->AddFeature(std::make_shared<DuelRaceFeature>());
        duelNode->AddFeature(std::make_shared<EmotesFeature>());
        duelNode->Construct();
    }
    void TearDown() override {
        // The node is null if a test never called BootDuels. It is released before the base
        // fixture clears the state under it.
        if (duelNode) duelNode->Deconstruct();
        duelNode = nullptr;
        ModesFixture::TearDown();
    }

    std::shared_ptr<app::AppNode> duelNode;
};

TEST_F(DuelsTest, RecordsReadTheirIdsPricesLevelsAndEmotes) {
    BootDuels();
    // Three items go in and two records come out, since an item that is not a DuelRecord is
    // skipped. The first fills nearly every field; the second has only a key, a type and an emote,
    // to show the defaults.
    const auto reply = DuelRaceReplies::ReadRecords({"", foundation::Hash::FromString(R"({"result":{"items":[
        {"key":"d1","type":"DuelRecord","duelId":"duel-1","level":"NoSuchLevel","isRevenge":true,"emoji":"Wink",
         "opponent":{"user":{"name":"Rival"},"score":900},"pretender":{"score":1010},"rewardPoints":20,"time":31.5,
         "startPrices":{"items":[{"type":"growingCurrencyValuePrice","target":"Fuel","value":1}]},
         "rerollPrices":{"items":[{"type":"currencyValuePrice","target":"Coins","value":25}]},
         "rewards":{"items":[{"type":"currencyValueReward","target":"Coins","value":60}]}},
        {"key":"d2","type":"DuelRecord","emoji":"Laugh"},
        {"key":"x","type":"SomethingElse"}]}})")});
    ASSERT_EQ(reply.records.size(), 2u);
    const DuelRecordData& full = *reply.records[0];
    // The item carries both a key, "d1", and a duel id, "duel-1"; the duel id wins.
    EXPECT_EQ(full.id, "duel-1");
    EXPECT_EQ(full.userData->name(), "Rival");
    EXPECT_EQ(full.opponentScore, 900);
    EXPECT_EQ(full.playerScore, 1010);
    EXPECT_EQ(full.victoryPoints, 20);
    EXPECT_FLOAT_EQ(full.finishTime, 31.5f);
    EXPECT_EQ(full.packageInfo, nullptr);  // a level the database lacks
    ASSERT_NE(full.emoteInfo, nullptr);
    EXPECT_EQ(full.emoteInfo->name(), "Wink");
    EXPECT_NE(full.racePrice, nullptr);
    // A price of 25 Coins was sent, so the free default must have been replaced.
    EXPECT_NE(full.rerollPrice, server::FreePriceData::instance());
    EXPECT_EQ(full.raceRewards.size(), 1u);

    const DuelRecordData& bare = *reply.records[1];
    EXPECT_EQ(bare.id, "d2");                                        // the item's key stands in for a missing duel id
    EXPECT_EQ(bare.racePrice, nullptr);                              // no start price shown
    EXPECT_EQ(bare.rerollPrice, server::FreePriceData::instance());  // rerolled for free
    EXPECT_FALSE(bare.isRevenge);
    // Without an opponent in the JSON there is still a user object, so it can be read without a
    // null check.
    EXPECT_NE(bare.userData, nullptr);
}

// The result names each racer's finish time; a ride not finished names none and shows none.
TEST_F(DuelsTest, TheResultReadsBothRacersTimes) {
    BootDuels();
    server::RuntimeMetaSettings& settings = server::AppRuntimeMetaSettings::settings();
    // Reads one finish item from bare JSON, using the command item provider and serializer of the
    // runtime settings.
    const auto read = [&settings](const char* json) {
        auto item = std::make_shared<DuelRaceFinishActionDataItem>();
        DuelRaceFinishActionDataItemSerializer().Deserialize(
            *item, {nullptr, foundation::Hash::FromString(json), &settings.commandItemProvider(),
                    &settings.commandItemSerializer()});
        return item;
    };
    const auto won = read(R"({"me":{"user":{"name":"Me"},"time":28.44},
        "opponent":{"user":{"name":"Rival"},"time":29.88},"win":true,"rewardPoints":20,"duel":"d1"})");
    EXPECT_FLOAT_EQ(won->finishVersusData->player->finishTime, 28.44f);
    EXPECT_FLOAT_EQ(won->finishVersusData->opponent->finishTime, 29.88f);
    EXPECT_EQ(won->victoryPoints, 20);
    // "me" has no time here, which gives the player 0, while the opponent's 29.88 is still read.
    const auto left =
        read(R"({"me":{"user":{"name":"Me"}},"opponent":{"user":{"name":"Rival"},"time":29.88},"win":false})");
    EXPECT_EQ(left->finishVersusData->player->finishTime, 0);
    EXPECT_FLOAT_EQ(left->finishVersusData->opponent->finishTime, 29.88f);
}

TEST_F(DuelsTest, OnlyASuccessfulRerollReplacesTheListAndTellsOfTheNewRecord) {
    auto api = std::make_shared<FakeDuelRaceApi>();
    BootDuels(api);
    auto manager = Get<DuelRaceManager>();
    const std::vector<std::shared_ptr<DuelRecordData>> first = {NewRecord("a"), NewRecord("b")};
    // The list is captured by value, so the reply yields the same record pointers that the test
    // compares afterwards.
    api->reply = [first] { return ReloadResponse::Succeed({first}); };
    // A null callback is accepted; the records are checked through the manager instead.
    manager->ReloadDuels(nullptr);
    ASSERT_EQ(manager->duelRecords(), first);

    RerollRecorder recorder;
    // Declared after the recorder and therefore destroyed before it, so the subscription does not
    // outlive its handler.
    const engine::Subscription subscription = app::GameEventsRegistry::Subscribe(recorder);
    std::vector<bool> answers;
    api->reply = [] { return ReloadResponse::Failed("down"); };
    // The refusal reaches the callback as false, and no event is sent.
    manager->RerollOpponent(first[1], [&answers](bool done) { answers.push_back(done); });
    EXPECT_EQ(manager->duelRecords(), first);  // the list and its records stand
    EXPECT_TRUE(recorder.events.empty());

    const std::vector<std::shared_ptr<DuelRecordData>> second = {NewRecord("a2"), NewRecord("c")};
    api->reply = [second] { return ReloadResponse::Succeed({second}); };
    // Old and new record are matched by place: "b" stood at index 1, so the event pairs it with
    // "c", which stands at index 1 of the new list.
    manager->RerollOpponent(first[1], [&answers](bool done) { answers.push_back(done); });
    EXPECT_EQ(manager->duelRecords(), second);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].oldRecordData, first[1]);
    EXPECT_EQ(recorder.events[0].newRecordData, second[1]);

    // A reply shorter than the rerolled place has no new record to tell of.
    api->reply = [] { return ReloadResponse::Succeed({{NewRecord("only")}}); };
    // "c" was at index 1, but this reply has only index 0. The reroll still counts as done and
    // calls back with true, yet the event count stays at one.
    manager->RerollOpponent(second[1], [&answers](bool done) { answers.push_back(done); });
    EXPECT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    // The refused reroll of "b" was sent as well, hence the two equal entries.
    EXPECT_EQ(api->calls, (std::vector<std::string>{"get", "reroll b", "reroll b", "reroll c"}));
}

TEST_F(DuelsTest, TheEmotesAreTheDatabasesInItsOrder) {
    auto api = std::make_shared<FakeDuelRaceApi>();
    BootDuels(api);
    // Each emote takes its id from the name of its record, and the order is the one in which
    // BootDuels listed them.
    const auto& emotes = Get<EmotesManager>()->emotes();
    ASSERT_EQ(emotes.size(), 2u);
    EXPECT_EQ(emotes[0]->id, "Laugh");
    EXPECT_EQ(emotes[1]->id, "Wink");
}

TEST_F(DuelsTest, WithoutEmoteRecordsTheListIsEmpty) {
    // Boots with no emote records at all; the manager must still exist and give an empty list, not
    // fail.
    BootDuels(nullptr, false);
    EXPECT_TRUE(Get<EmotesManager>()->emotes().empty());
}

}  // namespace
}  // namespace mv8k::modes
