/*
 * Covers two features fed by the server: the mail box, which is fetched at login and loses a
 * message once it is collected, and the daily reward track, where a claim starts a wait for the
 * next day. Each fixture boots just its own feature and keeps the manager. Mail tests pump until
 * the manager stops updating; track tests also move the clock by frames, and they feed in tracks
 * of their own to check how days are read.
 */
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "meta/currencies/currency_records.h"
#include "meta/mail/mail_box_feature.h"
#include "meta/mail/simulator_mail_box_api.h"
#include "meta/track/daily_track_feature.h"
#include "meta_fixture.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::meta {
namespace {

class MailBoxTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        UseRecords();
        BootFeatures({std::make_shared<MailBoxFeature>()});
        manager = Get<MailBoxManager>();
    }
    // Waits for a fetch that is already running. Called before one has started, it would succeed
    // at once, so it has to follow the call that starts the fetch.
    bool Reloaded() {
        return Pump([&] { return !manager->isUpdating(); });
    }
    static std::shared_ptr<MailMessageData> Message(const std::string& id) {
        auto message = std::make_shared<MailMessageData>();
        message->id = id;
        return message;
    }

    std::shared_ptr<MailBoxManager> manager;
};

TEST_F(MailBoxTest, ALoginFetchesTheBoxAndACollectedMessageLeavesIt) {
    int changes = 0;
    // The subscription is kept in a variable and made before the login, so that the notice for the
    // start of the fetch is counted too.
    auto counting = manager->changed.Subscribe([&] { ++changes; });
    Login();
    EXPECT_TRUE(manager->isUpdating());
    ASSERT_TRUE(Reloaded());
    EXPECT_GE(changes, 3);  // started, filled, finished
    ASSERT_EQ(manager->messages().size(), 1u);
    const auto welcome = manager->messages().front();
    EXPECT_EQ(welcome->title, "Welcome, rider!");
    EXPECT_FALSE(welcome->text.empty());
    EXPECT_GT(welcome->createdAt.ticks, 0);
    ASSERT_EQ(welcome->rewards.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<server::CurrencyRewardData>(welcome->rewards[0]));

    // Only the first message of an id leaves; one with no rewards has none to show.
    manager->SetMessages({welcome, Message(welcome->id), Message("other")});
    manager->MarkAsRead(welcome->id);
    // The message leaves when the server has answered, not inside MarkAsRead.
    ASSERT_TRUE(Pump([&] { return manager->messages().size() == 2; }));
    EXPECT_NE(manager->messages()[0], welcome);
    EXPECT_EQ(manager->messages()[0]->id, welcome->id);
    auto& model = engine::SceneObject::Create("Card").AddComponent<MailMessageDataModel>();
    model.SetItem(engine::Value(manager->messages()[1]));
    EXPECT_FALSE(model.hasReward());

    // The box keeps its list over a bucket reload, and the next login's fetch finds it empty.
    Run(manager->Reload(server::DataObserverInput{}));
    EXPECT_EQ(manager->messages().size(), 2u);
    Login();
    ASSERT_TRUE(Reloaded());
    // The fetch replaces the whole list: the welcome message was collected on the server, and the
    // two local ones were never there.
    EXPECT_TRUE(manager->messages().empty());
}

TEST_F(MailBoxTest, AFailedFetchKeepsTheListWithoutAnErrorScreen) {
    Login();
    ASSERT_TRUE(Reloaded());
    bool errorShown = false;
    // Put in place before the server stops, so an error screen raised by the failed fetch would be
    // noticed.
    onGameError = [&](std::function<void(bool)> resolve) {
        errorShown = true;
        resolve(false);
    };
    StopServer();
    manager->ReloadMailBox();
    // A failed fetch must end the updating state as well, or this wait would run out.
    ASSERT_TRUE(Reloaded());
    EXPECT_EQ(manager->messages().size(), 1u);
    EXPECT_FALSE(errorShown);
}

TEST_F(MailBoxTest, TheSimulatorAnswersFromThePanel) {
    SimulatorMailBoxApi api;
    // Indexed by the panel's answer. "Error" and "Empty" both carry no messages, so the success
    // flag is what tells them apart.
    const size_t messages[] = {0, 0, 2};  // "Error", "Empty", "Few messages"
    for (int answer = 0; answer < 3; ++answer) {
        auto job = api.ReloadMailBox();
        foundation::AsyncJobUtils::Start(job, nullptr);
        // The job has to be started first: starting it queues the request that Head() then
        // returns.
        server::SimulatorRequestQueue::FinishRequest(server::SimulatorRequestQueue::Head(), answer);
        ASSERT_TRUE(Pump([&] { return job->done(); }));
        EXPECT_EQ(job->result().success, answer != 0);
        ASSERT_EQ(job->result().data.messages.size(), messages[answer]);
        if (answer == 2) {
            EXPECT_EQ(job->result().data.messages[0]->title, "Important information");
            EXPECT_TRUE(job->result().data.messages[0]->rewards.empty());
            // The second message carries one reward for each currency record, so the expected
            // count follows the records instead of being fixed.
            EXPECT_EQ(job->result().data.messages[1]->rewards.size(), app::DBList::GetItems<CurrencyInfo>().size());
            EXPECT_NE(job->result().data.messages[0]->id, job->result().data.messages[1]->id);
        }
        // The result is read through the job, so it is disposed of after the last check.
        job->Dispose();
    }
    auto read = api.MarkMessageAsRead("x");
    foundation::AsyncJobUtils::Start(read, nullptr);
    server::SimulatorRequestQueue::FinishRequest(server::SimulatorRequestQueue::Head(), 1);
    ASSERT_TRUE(Pump([&] { return read->done(); }));
    EXPECT_TRUE(read->result());
    read->Dispose();
}

class DailyTrackTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        UseRecords();
        BootFeatures({std::make_shared<SubscriptionFeature>()});
        manager = Get<SubscriptionDailyRewardManager>();
    }
    // Puts the track with these days and wait; the reply moves the manager on.
    void PutTrack(const nlohmann::json& fields) {
        ASSERT_TRUE(GameCommand("Test", "put",
                                {{"key", "SubscriptionFeature"}, {"type", "SubscriptionFeature"}, {"fields", fields}}));
    }
    static nlohmann::json Day(int stage, bool current) {
        return {{"stage", stage},
                {"isCurrent", current},
                {"reward", {{"items", {{{"type", "currencyValueReward"}, {"target", "Coins"}, {"value", 100}}}}}}};
    }
    // at() throws on a missing day, so a track shorter than expected fails the test instead of
    // reading past the end.
    std::shared_ptr<SubscriptionDailyRewardEntry> Entry(size_t index) { return manager->dailyRewards().at(index); }
    // The model is made once, on first use, and given the manager again on each call, so the
    // answer reflects the track as it is now.
    bool HasRewardHint() {
        if (!_managerModel)
            _managerModel = &engine::SceneObject::Create("Track").AddComponent<SubscriptionDailyRewardManagerModel>();
        _managerModel->SetItem(engine::Value(manager));
        return _managerModel->hasRewardHint();
    }

    std::shared_ptr<SubscriptionDailyRewardManager> manager;

private:
    SubscriptionDailyRewardManagerModel* _managerModel = nullptr;
};

TEST_F(DailyTrackTest, AClaimMovesTheTrackAndTheNextDayTurnsClaimableWhenItsWaitEnds) {
    // The meta clock runs on the server's time, as after the game's own login.
    const nlohmann::json login = Login();
    // The end of the wait comes from the server while the time left is counted on this clock.
    // Without the sync, the 20 hours checked below would be off by the difference between the two.
    Get<MetaTimer>()->SyncTimer(
        engine::DateTime{server::ServerRuntimeMetaUtils::ReadServerTime(foundation::Hash::FromString(login.dump())),
                         engine::DateTimeKind::Utc});
    ASSERT_EQ(manager->dailyRewards().size(), 7u);
    EXPECT_EQ(manager->currentDay(), 1);
    EXPECT_TRUE(Entry(0)->isEarned());
    EXPECT_TRUE(HasRewardHint());
    ASSERT_NE(Entry(0)->rewardData(), nullptr);

    // Another day is refused at once, and nothing is sent.
    std::optional<bool> refused;
    manager->ClaimDailyReward(*Entry(1), [&](bool claimed) { refused = claimed; });
    EXPECT_EQ(refused, false);

    std::optional<bool> claimed;
    manager->ClaimDailyReward(*Entry(0), [&](bool success) { claimed = success; });
    ASSERT_TRUE(Pump([&] { return claimed.has_value(); }));
    EXPECT_TRUE(*claimed);
    EXPECT_EQ(manager->currentDay(), 2);
    EXPECT_TRUE(Entry(0)->isClaimed());
    EXPECT_TRUE(Entry(1)->hasCooldown());
    EXPECT_FALSE(HasRewardHint());
    auto& model = engine::SceneObject::Create("Day").AddComponent<SubscriptionDailyRewardEntryModel>();
    model.SetItem(engine::Value(Entry(1)));
    // The full wait is 20 * 3600 = 72000 seconds. The tolerance allows for the few seconds that
    // may pass between the claim and this check.
    EXPECT_NEAR(model.rewardCooldownTimeLeft(), 20 * 3600, 5);
    EXPECT_NEAR(model.rewardCooldownTimeLeftProgress(), 0, 0.001);

    // The wait's end redraws the days.
    int changes = 0;
    // Subscribed after the claim, so the claim's own changes aren't counted.
    auto counting = Entry(1)->changed.Subscribe([&] { ++changes; });
    // Stops 10 seconds short of the end: progress is 71990 / 72000, about 0.9999, yet no change
    // may be told so far.
    Frame(20 * 3600 - 10);
    EXPECT_EQ(changes, 0);
    EXPECT_NEAR(model.rewardCooldownTimeLeftProgress(), 1, 0.001);
    // 71990 + 11 = 72001 seconds, just past the end. Over this frame and the next, the change must
    // be told exactly once.
    Frame(11);
    Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Entry(1)->isEarned());
    EXPECT_EQ(model.rewardCooldownTimeLeft(), 0);
}

TEST_F(DailyTrackTest, TheDaysReadAsTheServerMarksThem) {
    Login();
    // No day marked current: none is current or claimed.
    PutTrack({{"rewards", {Day(1, false), Day(2, false)}}});
    EXPECT_EQ(manager->currentDay(), -1);
    EXPECT_FALSE(Entry(0)->isCurrentDay() || Entry(0)->isClaimed() || Entry(1)->isClaimed());
    // The last day marked wins; a wait already over leaves it claimable.
    PutTrack({{"rewards", {Day(1, true), Day(2, true)}}, {"rewardAt", "2000-01-01T00:00:00Z"}});
    // Day 1 is marked current as well, but it lies before the day that wins and so reads as
    // claimed.
    EXPECT_EQ(manager->currentDay(), 2);
    EXPECT_TRUE(Entry(0)->isClaimed());
    EXPECT_TRUE(Entry(1)->isEarned());
    // A day without a reward has none.
    PutTrack({{"rewards", {{{"stage", 1}, {"isCurrent", true}}}}});
    EXPECT_EQ(Entry(0)->rewardData(), nullptr);
}

}  // namespace
}  // namespace mv8k::meta
