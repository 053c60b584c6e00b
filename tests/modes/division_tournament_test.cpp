/*
 * Drives DivisionTournamentManager against a fake server whose replies are held back until a test
 * asks for them. A request made through the manager is logged in `calls` and parked in `pending`;
 * Answer() then builds the reply from `next` and `succeeds` and passes it back to the manager. Two
 * tests use this gap to check what is refused while a request runs and what is still held after a
 * success or a failure. The last test skips the manager and feeds JSON straight to the reply
 * readers.
 */
#include "modes/tournaments/division_tournament.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/features/app_node.h"
#include "forms/screens/ui_helper_map.h"
#include "foundation/jobs/async_job_utils.h"
#include "modes/tournaments/free_for_all.h"
#include "modes/tournaments/free_for_all_data.h"
#include "modes_fixture.h"
#include "server/transport/game_server_response.h"

namespace mv8k::modes {
namespace {

// The division tournament's server, answering each request when the test says so.
class FakeDivisionTournamentApi final : public app::AppComponent, public IDivisionTournamentApi {
public:
    using Reply = server::ResponseData<ReloadTournamentResultData>;
    using JoinReply = server::ResponseData<JoinTournamentResultData>;

    // One entry per request in the order sent, with the reward id in a claim's entry, so a test
    // can prove that a refused call sent nothing.
    std::vector<std::string> calls;
    // Room for one unanswered request, empty when none waits. A second one would overwrite the
    // first, so a test answers each before it sends another.
    std::function<void()> pending;
    // Read when Answer() runs, not when the request is sent, and shared by the reload and join
    // replies.
    ReloadTournamentResultData next;
    bool succeeds = true;

    void Clear() override {}
    // Succeeds without waiting and is not logged, so `calls` lists just the requests the tests are
    // about.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput&,
                                                        DivisionTournamentManager&) override {
        return foundation::AsyncJobUtils::JobFromAction<bool>([] { return true; });
    }
    std::shared_ptr<foundation::IAsyncJob<Reply>> ReloadTournament(bool silent) override {
        calls.push_back(silent ? "get silent" : "get");
        return Deferred<Reply>([this] { return succeeds ? Reply::Succeed(next) : Reply::Failed("down"); });
    }
    std::shared_ptr<foundation::IAsyncJob<JoinReply>> JoinTournament() override {
        calls.push_back("join");
        return Deferred<JoinReply>([this] {
            return succeeds ? JoinReply::Succeed({next.tournamentData, next.tournamentRewardData})
                            : JoinReply::Failed("down");
        });
    }
    std::shared_ptr<foundation::IAsyncJob<bool>> ClaimTournamentReward(const std::string& rewardId) override {
        calls.push_back("consume " + rewardId);
        return Deferred<bool>([this] { return succeeds; });
    }
    // The slot is emptied before the callback runs, so a request sent from inside that callback
    // can be parked without being wiped. With nothing pending this does nothing.
    void Answer() {
        if (auto done = std::exchange(pending, nullptr)) done();
    }

private:
    // Makes a job that finishes only through Answer(). The reply function is captured by value and
    // called late, which lets a test change `next` or `succeeds` while the request is running.
    template <class T>
    std::shared_ptr<foundation::IAsyncJob<T>> Deferred(std::function<T()> reply) {
        return foundation::AsyncJobUtils::JobFromAction<T>(
            [this, reply](std::function<void(T)> done) { pending = [reply, done] { done(reply()); }; });
    }
};

// Puts the fake API and the manager under test in one node, so the manager's requests end up in
// the test's hands.
class FakeDivisionTournamentFeature final : public app::AssetFeature {
public:
    explicit FakeDivisionTournamentFeature(std::shared_ptr<FakeDivisionTournamentApi> api) : _api(std::move(api)) {}

protected:
    void OnConstruct() override {
        AddComponent(_api);
        AddComponent(std::make_shared<DivisionTournamentManager>());
    }

private:
    // Shared with the fixture, which keeps its own pointer to read the calls and to answer them.
    std::shared_ptr<FakeDivisionTournamentApi> _api;
};

class DivisionTournamentTest : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        BootModes({meta::Record<TournamentsUIMap>("TournamentsUIMap"),
                   meta::Record<forms::UIHelperMap>("UIHelperMap")});  // no screens: shows nothing
        node = app::AppNode::CreateNode("Tournament");
        node->AddFeature(std::make_shared<FreeForAllTournamentsFeature>());
        node->AddFeature(std::make_shared<FakeDivisionTournamentFeature>(api));
        node->Construct();
        // The manager is created in the feature's OnConstruct, so it can be fetched only after
        // Construct.
        manager = node->GetComponent<DivisionTournamentManager>();
    }
    void TearDown() override {
        // The reverse of SetUp: this node goes before the base fixture takes down the modes node
        // and resets the state beneath it.
        node->Deconstruct();
        ModesFixture::TearDown();
    }
    static std::shared_ptr<FreeForAllTournamentDataItem> Tournament() {
        auto tournament = std::make_shared<FreeForAllTournamentDataItem>();
        tournament->SetId("tournament-1");
        return tournament;
    }
    // The id set here is the one a claim must send, seen later as "consume tournament-1-reward".
    static std::shared_ptr<FreeForAllTournamentRewardDataItem> Reward() {
        auto reward = std::make_shared<FreeForAllTournamentRewardDataItem>();
        reward->SetId("tournament-1-reward");
        return reward;
    }

    std::shared_ptr<FakeDivisionTournamentApi> api = std::make_shared<FakeDivisionTournamentApi>();
    std::shared_ptr<app::AppNode> node;
    std::shared_ptr<DivisionTournamentManager> manager;
};

TEST_F(DivisionTournamentTest, OneRequestAtATimeAndARefusedCallStillCallsBack) {
    api->next.tournamentData = Tournament();
    std::vector<std::string> answers;
    // Left unanswered until Answer() below, so the calls in between meet a manager that is busy.
    manager->ReloadTournament(false, [&](bool ok) { answers.push_back(ok ? "reload" : "reload refused"); });
    EXPECT_TRUE(manager->isUpdating());
    bool opened = false;
    manager->OpenTournamentScreen([&] { opened = true; });
    // Both refusals call back at once with false, which is why they come before "reload" in
    // `answers` although the reload was asked for first.
    manager->JoinTournament([&](bool ok) { answers.push_back(ok ? "join" : "join refused"); });
    manager->ClaimTournamentReward([&](bool ok) { answers.push_back(ok ? "claim" : "claim refused"); });
    EXPECT_TRUE(opened) << "the screen opens whatever the reload answered";
    EXPECT_EQ(api->calls, (std::vector<std::string>{"get"})) << "nothing more is sent while a request runs";
    api->Answer();
    EXPECT_FALSE(manager->isUpdating());
    EXPECT_TRUE(manager->hasTournament());
    EXPECT_EQ(answers, (std::vector<std::string>{"join refused", "claim refused", "reload"}));

    // Nothing is running now, so this refusal has another cause: the reload brought a tournament,
    // and a join needs none to be held. The call count stays at one.
    answers.clear();
    manager->JoinTournament([&](bool ok) { answers.push_back(ok ? "join" : "join refused"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"join refused"})) << "a tournament is already held";
    EXPECT_EQ(api->calls.size(), 1u);
}

TEST_F(DivisionTournamentTest, RepliesReplaceTheTournamentAndRewardAndFailuresKeepThem) {
    // A join with no callback is allowed, and its reply fills the manager just as a reload does.
    api->next = {Tournament(), nullptr};
    manager->JoinTournament();
    api->Answer();
    ASSERT_TRUE(manager->hasTournament());

    api->succeeds = false;
    manager->ReloadTournament(true);
    api->Answer();
    EXPECT_TRUE(manager->hasTournament()) << "a failed reload keeps what is held";

    api->succeeds = true;
    // A successful reply overwrites both values, so the null tournament clears the held one while
    // the reward arrives.
    api->next = {nullptr, Reward()};
    manager->ReloadTournament(true);
    api->Answer();
    EXPECT_FALSE(manager->hasTournament());
    EXPECT_TRUE(manager->hasTournamentReward());

    // The reward is dropped only once the server agrees, so a claim that failed can be sent again.
    api->succeeds = false;
    manager->ClaimTournamentReward();
    api->Answer();
    EXPECT_TRUE(manager->hasTournamentReward()) << "a failed claim keeps the reward";
    api->succeeds = true;
    bool claimed = false;
    manager->ClaimTournamentReward([&](bool ok) { claimed = ok; });
    api->Answer();
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(manager->hasTournamentReward());
    // The claim appears twice, once for the refused try and once for the one that worked.
    EXPECT_EQ(api->calls, (std::vector<std::string>{"join", "get silent", "get silent", "consume tournament-1-reward",
                                                    "consume tournament-1-reward"}));
    manager->ClaimTournamentReward();
    EXPECT_EQ(api->calls.size(), 5u) << "no claim without a held reward";
}

TEST_F(DivisionTournamentTest, AReplyWithoutResultHoldsNothingAndTheFirstItemsOfEachKindCount) {
    // The reply has no "result" at all, which reads as two null pointers and not as an error.
    server::ServerRequestOutput empty;
    empty.json = foundation::Hash::FromString(R"({"meta":{}})");
    const ReloadTournamentResultData none = DivisionTournamentReplies::ReadReload(empty);
    EXPECT_EQ(none.tournamentData, nullptr);
    EXPECT_EQ(none.tournamentRewardData, nullptr);

    // Each kind is picked on its own, whatever the order of the list: t1 is the second item but
    // the first tournament, r1 is the only reward, and t2 is passed over.
    server::ServerRequestOutput reply;
    reply.json = foundation::Hash::FromString(R"({"result":{"items":[
        {"type":"FreeForAll$Reward","key":"r1"},{"type":"FreeForAll","key":"t1","members":[]},
        {"type":"FreeForAll","key":"t2"}]}})");
    const JoinTournamentResultData read = DivisionTournamentReplies::ReadJoin(reply);
    ASSERT_NE(read.tournamentData, nullptr);
    EXPECT_EQ(read.tournamentData->tournamentId(), "t1");
    ASSERT_NE(read.tournamentRewardData, nullptr);
    EXPECT_EQ(read.tournamentRewardData->rewardId(), "r1");
}

}  // namespace
}  // namespace mv8k::modes
