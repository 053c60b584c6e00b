/*
 * Follows a race along its road: a start reply becomes race parameters, a loader asks the API for
 * the race and opens its scene, and the run ends in a crash, an exit, a completion or an
 * abandonment. Fake API and scene loader objects record the calls, so the tests check which
 * requests were made as well as the results. Jobs are started by hand and disposed of after use;
 * only the loads are pumped, while the others are expected to finish within their start.
 */
#include <memory>
#include <string>

#include "engine/scene/engine_loop.h"
#include "foundation/json/hash.h"
#include "modes/quick/quick_race_road.h"
#include "modes/road/default_race_handlers.h"
#include "modes/road/race_complete_job_base.h"
#include "modes/road/race_member_views.h"
#include "modes/road/race_utils.h"
#include "quick_race_fixture.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {
namespace {

using RaceRoadTest = QuickRaceFixture;

// Pairs the raw text with its parsed form, as a real server output carries both.
server::ServerRequestOutput Reply(const std::string& json) {
    return {json, foundation::Hash::FromString(json)};
}

// `failsCount` tells the loader what kind of load it is: 0 asks the server for a race, while a
// count of 1 retries from the checkpoint without asking.
std::shared_ptr<race::RaceParams> Params(int32_t failsCount = 0) {
    auto params = std::make_shared<race::RaceParams>();
    RaceUtils::FillDefaultParams(*params);
    params->failsCount = failsCount;
    return params;
}

TEST_F(RaceRoadTest, AStartReplyFillsTheRaceAndItsAbsentKeysHaveTheirDefaults) {
    BootQuickRace();
    race::RaceParams params;
    // The first opponent carries a record and the second only an empty user. The second must still
    // be listed, with an empty record.
    ASSERT_TRUE(RaceUtils::FillRaceParamsFromServerResult(
        params, Reply(R"({"result":{"opponents":[{"user":{"name":"Ghost"},"record":"AAAA"},{"user":{}}]}})")));
    EXPECT_TRUE(params.canRestart);
    EXPECT_TRUE(params.canUseCheckpoint);
    EXPECT_FALSE(params.showTutorial);
    EXPECT_EQ(params.sceneInfo, nullptr);
    EXPECT_EQ(params.restartPrice, server::FreePriceData::instance());
    EXPECT_EQ(params.checkpointPrice, server::FreePriceData::instance());
    EXPECT_EQ(params.activeRewardPoints, std::vector<int32_t>{0});  // no "bonusPosition" is point 0
    ASSERT_EQ(params.opponents.size(), 2u);
    EXPECT_EQ(params.opponents[0]->userData->name(), "Ghost");
    EXPECT_EQ(params.opponents[0]->ghostRecord, "AAAA");
    EXPECT_EQ(params.opponents[1]->ghostRecord, "");

    // The same object is filled again to show that nothing is left over: the two opponents are
    // gone, and a position of -1 gives an empty list of points, unlike an absent one.
    ASSERT_TRUE(RaceUtils::FillRaceParamsFromServerResult(
        params, Reply(R"({"result":{"bonusPosition":-1,"canRestart":false,"tutorial":true,
            "restartPrices":{"items":[{"type":"currencyValuePrice","target":"Gems","value":3}]}}})")));
    EXPECT_TRUE(params.activeRewardPoints.empty());
    EXPECT_TRUE(params.opponents.empty());
    EXPECT_FALSE(params.canRestart);
    EXPECT_TRUE(params.showTutorial);
    auto price = std::dynamic_pointer_cast<server::CurrencyPriceData>(params.restartPrice);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->amount, 3);

    race::RaceParams untouched;
    // An error reply returns false before touching the parameters. The list of points stays empty,
    // whereas a successful reply without a position would have put 0 there.
    EXPECT_FALSE(RaceUtils::FillRaceParamsFromServerResult(untouched, Reply(R"({"error":"no race"})")));
    EXPECT_TRUE(untouched.activeRewardPoints.empty());
    EXPECT_EQ(untouched.playerParams, nullptr);
}

TEST_F(RaceRoadTest, TheCopyTakesWhatTheServerOwnsAndKeepsTheLocalRacerWithoutUserOrPlayer) {
    BootQuickRace();
    auto run = Params();
    run->raceTimer = 12;
    auto localPlayer = std::make_shared<race::PlayerBaseData>();
    run->playerParams->playerData = localPlayer;

    // A reply without "user" or "player" replaces the server's part, here the reward point 4, but
    // leaves the local racer and the running timer of 12 as they were.
    race::RaceParams bare;
    ASSERT_TRUE(RaceUtils::FillRaceParamsFromServerResult(bare, Reply(R"({"result":{"bonusPosition":4}})")));
    RaceUtils::CopyInitialRaceParams(bare, *run);
    EXPECT_EQ(run->playerParams->playerData, localPlayer);
    EXPECT_EQ(run->activeRewardPoints, std::vector<int32_t>{4});
    EXPECT_EQ(run->raceTimer, 12);

    race::RaceParams full;
    // An empty "player" object still counts as present, so it replaces the local player data.
    ASSERT_TRUE(
        RaceUtils::FillRaceParamsFromServerResult(full, Reply(R"({"result":{"user":{"name":"Me"},"player":{}}})")));
    RaceUtils::CopyInitialRaceParams(full, *run);
    EXPECT_NE(run->playerParams->playerData, localPlayer);
    EXPECT_EQ(run->playerParams->userData->name(), "Me");
    EXPECT_EQ(RaceMemberViews::ToMeta(run->playerParams->userData)->name(), "Me");
}

TEST_F(RaceRoadTest, TheResultInputsFollowTheDefaultInputInOrder) {
    BootQuickRace();
    race::RaceLocalResult result{
        .finished = true, .time = 41.25f, .raceProgress = 1, .playerGhostRecord = "R0", .collectedBonusCount = 2};
    auto builder = server::ModernRequestBuilder::Create();
    // The default input goes in first, which puts "token" ahead of the race fields.
    builder->SetCommand(std::string("QuickRaceFeature"), std::string("complete")).AddDefaultInput();
    RaceUtils::AddInputFromRaceResult(*builder, result);
    const std::string json = builder->input.json->ToString();
    const auto at = [&](const char* key) { return json.find(std::string("\"") + key + "\""); };
    // `find` gives `npos`, the largest value, for a missing key. With "record" known to be
    // present, the chain of comparisons below also proves that the keys before it exist.
    ASSERT_NE(at("record"), std::string::npos) << json;
    EXPECT_LT(at("token"), at("time"));
    EXPECT_LT(at("time"), at("raceProgress"));
    EXPECT_LT(at("raceProgress"), at("collectedBonuses"));
    EXPECT_LT(at("collectedBonuses"), at("record"));
    // 41.25 has an exact binary form, so its text can be searched for without rounding.
    EXPECT_NE(json.find("41.25"), std::string::npos) << json;
}

class RaceLoadTest : public RaceRoadTest {
protected:
    // Runs one load to its end. The result is empty if the job is still not done after pumping, so
    // a stuck load equals neither true nor false in the checks.
    std::optional<bool> Load(std::shared_ptr<race::RaceParams> params) {
        QuickRaceLoader loader;
        loader.api = api;
        bool before = false;
        // The callback writes to a local variable by reference, so the job must be disposed of
        // before this function returns.
        auto job = loader.LoadRace(std::move(params), {"Test"}, [&] { before = true; });
        foundation::AsyncJobUtils::Start(job, nullptr);
        Pump([&] { return job->done(); }, 50);
        std::optional<bool> result;
        if (job->done()) result = job->result();
        beforeLoadRan = before;
        job->Dispose();
        return result;
    }

    std::shared_ptr<FakeQuickRaceApi> api = std::make_shared<FakeQuickRaceApi>();
    bool beforeLoadRan = false;
};

TEST_F(RaceLoadTest, ACheckpointRetrySendsNoStartAndAFullRestartDoes) {
    BootQuickRace();
    // One fail means a retry: the scene is loaded again, but the API sees no call.
    EXPECT_EQ(Load(Params(1)), true);
    EXPECT_TRUE(api->calls.empty());
    EXPECT_TRUE(beforeLoadRan);
    ASSERT_EQ(sceneLoader->started.size(), 1u);

    EXPECT_EQ(Load(Params(0)), true);
    // The list holds the calls of both loads, so a single "start" proves that the retry sent none.
    EXPECT_EQ(api->calls, std::vector<std::string>{"start"});
    EXPECT_EQ(sceneLoader->started.size(), 2u);
}

TEST_F(RaceLoadTest, AFailedStartAReplyWithoutARaceAndAFailedSceneLoadFailTheLoad) {
    BootQuickRace();
    // These first failures come before the scene is touched, so neither the loader nor the
    // callback that runs before loading may be reached.
    api->startReply = [] { return FakeQuickRaceApi::StartResponse::Failed("refused"); };
    EXPECT_EQ(Load(Params()), false);
    EXPECT_FALSE(beforeLoadRan);
    // A reply without a race, or with one on a level that the game does not hold, loads nothing: the menu's
    // screens stay, and the player is told.
    api->startReply = [] { return FakeQuickRaceApi::StartResponse::Succeed({nullptr}); };
    EXPECT_EQ(Load(Params()), false);
    api->startReply = [] { return FakeQuickRaceApi::StartResponse::Succeed({std::make_shared<race::RaceParams>()}); };
    EXPECT_EQ(Load(Params()), false);
    EXPECT_TRUE(sceneLoader->started.empty());
    EXPECT_FALSE(beforeLoadRan);

    // Now the race is valid and only the scene fails. The one recorded start shows that the load
    // got that far before it reported false.
    api->startReply = [] { return FakeQuickRaceApi::StartResponse::Succeed({FakeQuickRaceApi::Ridable()}); };
    sceneLoader->loads = false;
    EXPECT_EQ(Load(Params()), false);
    EXPECT_EQ(sceneLoader->started.size(), 1u);
}

TEST_F(RaceRoadTest, ACrashRestartsAtOnceAndNeverOpensTheFailScreen) {
    BootQuickRace();
    int restarts = 0, screens = 0;
    auto job = DefaultRaceCrash().Crash([&] { ++restarts; }, [&] { ++screens; });
    foundation::AsyncJobUtils::Start(job, nullptr);
    // The job is done without a single frame, so the restart has no delay.
    EXPECT_TRUE(job->done());
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(screens, 0);
    job->Dispose();
}

TEST_F(RaceRoadTest, ARaceLeftWhileTheGameQuitsEndsQuietlyWithoutTheMenu) {
    BootQuickRace();  // no menu loader: it is gone when the game quits
    auto left = DefaultRaceExit().Exit({});
    foundation::AsyncJobUtils::Start(left, nullptr);
    EXPECT_TRUE(left->done());
    // The exit job ends even without a menu loader, but while the game runs the lack of one is
    // logged.
    EXPECT_EQ(logs, std::vector<std::string>{"No menu loader to leave the race"}) << "not while the game runs";
    left->Dispose();

    // The log is emptied so that the entry of the first exit cannot hide or imitate one from the
    // second.
    logs.clear();
    // The quit must come before the second exit, because it is what turns the same missing loader
    // into an expected state that is not logged.
    engine::EngineLoop::Instance().ApplicationQuit();
    auto quit = DefaultRaceExit().Exit({});
    foundation::AsyncJobUtils::Start(quit, nullptr);
    EXPECT_TRUE(quit->done());
    EXPECT_TRUE(logs.empty()) << testing::PrintToString(logs);
    quit->Dispose();
}

TEST_F(RaceRoadTest, AFinishedRunCompletesAndALeftOneAbandons) {
    BootQuickRace();
    auto api = std::make_shared<FakeQuickRaceApi>();
    QuickRaceComplete complete;
    complete.api = api;
    // One API object serves both runs, so its list shows the order: the finished run sends
    // "complete", the other "abandon".
    for (bool finished : {true, false}) {
        auto local = std::make_shared<race::RaceLocalResult>();
        local->finished = finished;
        auto job = complete.Complete(local);
        foundation::AsyncJobUtils::Start(job, nullptr);
        ASSERT_TRUE(job->done());
        EXPECT_TRUE(job->result().success);
        job->Dispose();
    }
    EXPECT_EQ(api->calls, (std::vector<std::string>{"complete", "abandon"}));
}

// Stands in for a real completion: it notes which of the two overrides the base class chose and
// answers within the call, so the result can be read right after `Start`.
class TestCompleteJob final : public RaceCompleteJobBase {
public:
    std::string sent;
    bool succeeds = true;

protected:
    void CompleteRace(std::function<void(bool)> callback) override { Send("complete", callback); }
    void AbandonRace(std::function<void(bool)> callback) override { Send("abandon", callback); }

private:
    void Send(const char* command, const std::function<void(bool)>& callback) {
        sent = command;
        callback(succeeds);
    }
};

TEST_F(RaceRoadTest, ACompletionJobReportsTheLocalResultOrTheFailure) {
    auto job = std::make_shared<TestCompleteJob>();
    job->localResult = std::make_shared<race::RaceLocalResult>();
    job->localResult->finished = true;
    job->Start();
    EXPECT_EQ(job->sent, "complete");
    ASSERT_TRUE(job->result().success);
    // The very object that was handed in comes back, not a copy.
    EXPECT_EQ(job->result().data->localResult, job->localResult);
    job->Dispose();

    // A disposed job can be used again after `Revive`. The fresh local result is not finished, so
    // this time the base class picks `AbandonRace`.
    job->Revive();
    job->localResult = std::make_shared<race::RaceLocalResult>();
    job->succeeds = false;
    job->Start();
    EXPECT_EQ(job->sent, "abandon");
    EXPECT_FALSE(job->result().success);
    EXPECT_EQ(job->result().error, RaceCompleteJobBase::FAILED_ERROR);
    // A failed completion carries only the error; the local result is not passed on.
    EXPECT_EQ(job->result().data, nullptr);
}

}  // namespace
}  // namespace mv8k::modes
