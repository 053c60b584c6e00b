/*
 * Checks single parts of the meta package, mostly by calling them directly: dated entries, action
 * grouping, reward opening, remarks, the error and notice screens, prices and user data. Where a
 * part stands on its own the test skips Boot and makes do with what SetUp installed. The promotion
 * test is the exception that needs the full path, with a server command, a restart of the features
 * and a new login. Time stands still unless a frame is run, which lets the date checks use exact
 * distances.
 */
#include <deque>
#include <string>

#include "engine/assets/content_file.h"
#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/scene/scene_object.h"
#include "forms/popups/popup_window_job.h"
#include "meta/actions/action_storage.h"
#include "meta/currencies/currency_data.h"
#include "meta/notices/one_time_notices.h"
#include "meta/notices/server_error_resolver.h"
#include "meta/prices/price_utils.h"
#include "meta/profile/profile_models.h"
#include "meta/profile/user_data.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/remarks/remarks.h"
#include "meta/rewards/reward_list_activity.h"
#include "meta/timer/event_date_entry.h"
#include "meta_fixture.h"
#include "server/requests/server_request.h"
#include "vehicles/data/character_data.h"

namespace mv8k::meta {
namespace {

using MetaPartsTest = MetaFixture;

TEST_F(MetaPartsTest, DatedEntriesCountDownOnTheirTimer) {
    Boot();
    EventDateEntry entry;
    // An entry has to be given its timer before a date; without one SetDate throws.
    EXPECT_THROW(entry.SetDate(std::optional<engine::DateTime>(clock->utcNow())), engine::Fault);
    entry.timer = Get<MetaTimer>()->timer();
    std::shared_ptr<app::TimerDelayedEvent> delayedEvent;
    // With a timer but no date there is nothing to wait for: no event is made, and the entry
    // counts as neither done nor in progress.
    EXPECT_FALSE(entry.CreateDelayedEvent(delayedEvent));
    EXPECT_EQ(delayedEvent, nullptr);
    EXPECT_FALSE(entry.isDone());
    EXPECT_EQ(entry.timeLeftProgress(), 0);

    const engine::DateTime now = clock->utcNow();
    // The range is 100 seconds long and 50 have passed, so 50 are left and the progress is 0.5.
    entry.SetDate(EventDateRange{now.AddSeconds(-50), now.AddSeconds(50)});
    EXPECT_NEAR(entry.timeLeft(), 50, 1e-3);
    EXPECT_NEAR(entry.timeLeftProgress(), 0.5, 1e-4);
    // A range of no length would divide by zero; it reads as done with progress 0.
    entry.SetDate(EventDateRange{now, now});
    EXPECT_EQ(entry.timeLeftProgress(), 0);
    EXPECT_TRUE(entry.isDone());
    entry.SetDate(std::optional<engine::DateTime>(now.AddSeconds(-10)));  // an end in the past: done at once
    EXPECT_TRUE(entry.isDone());
    EXPECT_EQ(entry.timeLeftProgress(), 0);

    entry.SetDate(std::optional<engine::DateTime>(now.AddSeconds(3600 + 60)));
    // The end lies 3660 seconds after the device's time. With the timer synced to 3600 seconds
    // ahead, 60 are left although the device clock has not moved.
    Get<MetaTimer>()->SyncTimer(now.AddSeconds(3600));  // the server is an hour ahead of the device
    EXPECT_NEAR(entry.timeLeft(), 60, 1e-3);
    EXPECT_TRUE(entry.CreateDelayedEvent(delayedEvent));
    delayedEvent->Dispose();
}

TEST_F(MetaPartsTest, ActionsRunInGroupsOfEqualLeadingGroupIds) {
    Boot();
    ActionStorage storage;
    std::vector<std::shared_ptr<server::IActionData>> actions;
    // Only neighbours with the same id form a group, so the last A does not join the first two.
    for (const char* group : {"A", "A", "B", "A"}) {
        auto action = std::make_shared<server::ActionDataItemBase>();
        action->group = std::string(group);
        actions.push_back(action);
    }
    // An action without a group id forms a group by itself.
    auto unset = std::make_shared<server::ActionDataItemBase>();
    actions.push_back(unset);
    storage.SetActions(actions);
    std::vector<std::size_t> groups;
    while (storage.HasNext()) {
        std::deque<std::shared_ptr<server::IActionData>> group;
        storage.GetNextActionGroup(group);
        groups.push_back(group.size());
        // The test removes the actions itself, as no queue works on this local storage. The five
        // actions come out as A A, then B, then A, then the one without an id.
        for (const auto& action : group) storage.Remove(action);
    }
    EXPECT_EQ(groups, (std::vector<std::size_t>{2, 1, 1, 1}));
}

TEST_F(MetaPartsTest, ARewardListOpensOneRewardAfterAnother) {
    auto list = std::make_shared<RewardListOpeningActivity>();
    // An empty list counts as opened from the start, so whoever waits for it is not held up.
    list->Initialize({});
    EXPECT_TRUE(list->isOpened());
    EXPECT_EQ(list->currentItem(), nullptr);

    list->Initialize({std::make_shared<PlayerExpRewardData>(), std::make_shared<PlayerExpRewardData>(),
                      std::make_shared<PlayerExpRewardData>()});
    const auto items = list->items();
    EXPECT_EQ(list->currentItem(), items[0]);
    EXPECT_TRUE(items[0]->isNextItem());
    int listChanges = 0;
    // Subscribed after Initialize, so the counter sees just the changes made by OpenNext.
    engine::Subscription counting = list->changed.Subscribe([&] { ++listChanges; });
    // The first call opens items[0] and the second items[1]. The current item is the one opened
    // last, and the next is the one still to come.
    list->OpenNext();
    list->OpenNext();
    EXPECT_EQ(list->currentItem(), items[1]);
    EXPECT_TRUE(items[2]->isNextItem());
    EXPECT_FALSE(list->isOpened());
    list->OpenNext();
    list->OpenNext();  // nothing left to open
    EXPECT_TRUE(list->isOpened());
    // Four calls but three changes, as the call on a fully opened list raises nothing.
    EXPECT_EQ(listChanges, 3);
}

TEST_F(MetaPartsTest, RemarksRememberWhatWasSeenAcrossStarts) {
    // Has to be stored before Construct, which reads the remembered states from this preference.
    engine::Preferences::Instance().SetString("GAME_REMARKS", R"({"shop":5,"garage":"x"})");
    RemarksManager manager("GAME_REMARKS");
    manager.Construct();
    int32_t state = -1;
    EXPECT_TRUE(manager.GetRemarkState("shop", state));
    EXPECT_EQ(state, 5);
    // The key exists, so the call succeeds even though its value could not be read; "mail" below
    // is missing and gives false.
    EXPECT_TRUE(manager.GetRemarkState("garage", state));
    EXPECT_EQ(state, 0);  // not a number: nothing seen
    EXPECT_FALSE(manager.GetRemarkState("mail", state));

    std::vector<std::string> events;
    // A local class cannot use the variables of the function around it, so the list is passed in
    // as a pointer.
    struct Listener : app::IGameEventHandler<app::RemarkStateChangedGameEventData> {
        std::vector<std::string>* events;
        void HandleEvent(const app::RemarkStateChangedGameEventData& data) override {
            events->push_back(data.key + "=" + std::to_string(data.state));
        }
    } listener;
    listener.events = &events;
    engine::Subscription subscription =
        app::GameEventsRegistry::Subscribe<app::RemarkStateChangedGameEventData>(listener);
    manager.SetRemarkState("shop", 5);  // unchanged
    // Setting a new key to 0 raises no event, yet the key is kept and appears in the saved text
    // below.
    manager.SetRemarkState("mail", 0);  // a new key at 0
    manager.SetRemarkState("shop", 7);
    EXPECT_EQ(events, std::vector<std::string>{"shop=7"});
    EXPECT_THROW(manager.SetRemarkState("", 1), engine::Fault);
    manager.Deconstruct();
    subscription.End();
    // Known keys keep their place and new ones go to the end. The unreadable "garage" is written
    // back as 0.
    EXPECT_EQ(engine::Preferences::Instance().GetString("GAME_REMARKS"), R"({"shop":7,"garage":0,"mail":0})");

    engine::Preferences::Instance().SetString("GAME_REMARKS", "[1,2");  // damaged text reads as nothing seen
    RemarksManager damaged("GAME_REMARKS");
    damaged.Construct();
    EXPECT_TRUE(damaged.remarks().empty());
    RemarkStatHash hash;
    // The hash starts at 0, and each value v turns h into h * 31 + 16337 + v. Here 3 gives 16340,
    // and 1 then gives 16340 * 31 + 16338 = 522878.
    EXPECT_EQ(hash.Merge(3, 1), (0 * 31 + 16337 + 3) * 31 + 16337 + 1);
}

// A request that sends nothing and counts how often it is restarted or forced to complete, which
// are the two ways the resolver can end an error. The options are a member because requestOptions
// returns a reference to them.
class CountingRequest final : public server::IServerRequest {
public:
    int32_t id() const override { return 1; }
    const server::ServerRequestOptions& requestOptions() const override { return options; }
    int32_t attemptCount() const override { return 1; }
    void Restart() override { ++restarts; }
    void Stop() override {}
    void ForceComplete() override { ++forced; }
    server::ServerRequestOptions options;
    int restarts = 0;
    int forced = 0;
};

TEST_F(MetaPartsTest, TheErrorScreensFirstAnswerAloneCounts) {
    std::function<void(bool)> answer;
    // Holds on to the screen's callback instead of calling it, so the test can answer several
    // times at moments of its choosing.
    onGameError = [&](std::function<void(bool)> resolve) { answer = std::move(resolve); };
    ServerErrorResolver resolver;
    for (const bool retry : {true, false}) {
        // A new request for each pass starts both counters at 0.
        auto request = std::make_shared<CountingRequest>();
        auto job = resolver.CreateResolverJob({"Connection lost"}, request);
        job->Start();
        ASSERT_TRUE(answer);
        answer(retry);
        // The opposite answer, then the first one again. If either counted, the retry pass would
        // show a forced completion or a second restart.
        answer(!retry);  // both buttons, or one pressed twice
        answer(retry);
        EXPECT_EQ(job->result(),
                  retry ? server::GameErrorResolveCode::Succeed : server::GameErrorResolveCode::Canceled);
        EXPECT_EQ(request->restarts, retry ? 1 : 0);
        EXPECT_EQ(request->forced, retry ? 0 : 1);
        job->Dispose();
    }
    EXPECT_EQ(gameErrors, (std::vector<std::string>{"Connection lost", "Connection lost"}));
}

TEST_F(MetaPartsTest, ANoticeIsShownUntilAcceptedOnce) {
    EarlyAccessAppInit notice;
    notice._isWindowSeenKey = "EarlyAccessSeen";
    // Stored but negative, which tells a missing acceptance from a mere check that the key exists.
    engine::Preferences::Instance().SetInt("EarlyAccessSeen", -1);
    auto job = std::dynamic_pointer_cast<forms::PopupWindowJob>(notice.CreateInitJob());
    job->Start();
    EXPECT_FALSE(job->done());  // a value of 0 or below is not an acceptance
    job->Dispose();
    engine::Preferences::Instance().SetInt("EarlyAccessSeen", 1);
    auto seen = notice.CreateInitJob();
    seen->Start();
    // Done straight after Start, with no frame and no window to close.
    EXPECT_TRUE(seen->done());
    seen->Dispose();
}

TEST_F(MetaPartsTest, PricesAreFoundInCommandsInItemOrder) {
    Boot();
    const auto item = [](const char* currency, int32_t amount) {
        auto priceItem = std::make_shared<CurrencyPriceDataCommandItem>();
        // The record comes from the database, so Boot must have run; isGems below compares these
        // record pointers and not names.
        priceItem->priceData->currencyInfo = app::DBList::GetItem<CurrencyInfo>(currency);
        priceItem->priceData->amount = amount;
        return priceItem;
    };
    server::DataCommand none;
    // With nothing to pay in the command, the flag chooses between the shared free price and null.
    EXPECT_EQ(PriceUtils::FindPriceInCommand(&none, true), server::FreePriceData::instance());
    EXPECT_EQ(PriceUtils::FindPriceInCommand(&none, false), nullptr);

    auto a = item("Coins", 1), b = item("Coins", 2), c = item("Gems", 3);
    const auto gems = app::DBList::GetItem<CurrencyInfo>("Gems");
    // Tells the secondary price from the main one. A price that is not in a currency fails the
    // cast and counts as main.
    const std::function<bool(const server::IPriceData&)> isGems = [gems](const server::IPriceData& price) {
        auto* currency = dynamic_cast<const server::CurrencyPriceData*>(&price);
        return currency && currency->currencyInfo == gems;
    };
    // Two Coins prices come before the Gems price. The single search returns the first, 1, while
    // the search for a pair returns the later one, 2, as the main price.
    server::DataCommand mainFirst{"buy", {a, b, c}};
    EXPECT_EQ(PriceUtils::FindPriceInCommand(&mainFirst, true), a->GetPrice());
    MultiPriceData multi = PriceUtils::FindMultiPriceInCommand(&mainFirst, isGems, true);
    EXPECT_EQ(multi.mainPriceData, b->GetPrice());
    EXPECT_EQ(multi.secondaryPriceData, c->GetPrice());
    // With Gems in front the main price is the first Coins price, 1. Item order therefore decides
    // which of several main prices a command shows.
    server::DataCommand secondaryFirst{"buy", {c, a, b}};
    multi = PriceUtils::FindMultiPriceInCommand(&secondaryFirst, isGems, false);
    EXPECT_EQ(multi.mainPriceData, a->GetPrice());
    EXPECT_EQ(multi.secondaryPriceData, c->GetPrice());
}

// At the first login the ladder arrives in the same reply as a pending promotion, after it was read.
TEST_F(MetaPartsTest, APromotionPendingAtTheFirstLoginShowsItsRank) {
    UseRecords({Record<UserRankUIMap>("UserRankUIMap")});
    // Keeps both Boot calls below from installing the records again without the rank map.
    dbReady = true;
    Boot();
    const std::string token = Login().at("token");
    // Sent with Command and not GameCommand, so the running game does not see the reply and the
    // promotion waits on the server for the next login. Both logins use the default device id and
    // so the same player.
    ASSERT_EQ(Command(token, "Test", "put",
                      {{"bucket", "actions"},
                       {"key", "promotion"},
                       {"type", "DivisionRelegationAction"},
                       {"fields", {{"division", "division3"}, {"divisionInc", 1}}}})
                  .status,
              200);
    node->Deconstruct();  // the game starts again: a new meta package with an empty ladder
    Boot();
    Login();
    auto action = std::dynamic_pointer_cast<DivisionRelegationActionDataItem>(Get<ActionStorage>()->actions().at(0));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->userRankData->division, 0);  // read before the ladder came

    // By now the ladder is loaded, and the event fills in the same rank object that was empty
    // above: division 0 becomes 3. No frame is run in between.
    app::GameEventsRegistry::Invoke(AppInitGameEventData{});
    EXPECT_EQ(action->userRankData->divisionId, "division3");
    EXPECT_EQ(action->userRankData->division, 3);
    EXPECT_EQ(RankUtils::GetRankFullTitle(*action->userRankData), "Bronze 3 Stars");
    // Nobody closes the rank screen, so the queue is stopped by hand.
    Get<ActionQueueManager>()->StopQueue();
}

TEST_F(MetaPartsTest, OtherPlayersDataAndAMissingUserItemReadAsNeutral) {
    // Set before Boot and the first character, since the suit is looked up in the game's content.
    engine::ContentFiles::SetRoot("content");
    Boot();
    const auto player = [](const char* json) {
        return PlayerUtils::CreatePlayerData(foundation::Hash::FromString(json));
    };
    // A suit that does not exist gives no character at all, the same as data without a character,
    // so callers have one null case to handle.
    EXPECT_EQ(player(R"({"character":{"info":"NoSuchSuit"}})")->character, nullptr);
    EXPECT_EQ(player(R"({})")->character, nullptr);
    auto rider = player(R"({"character":{"info":"TrialSuit"}})")->character;
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->suitInfo->name, "TrialSuit");
    EXPECT_NE(rider->info, nullptr);

    auto user = UserUtils::CreateBaseUserData(foundation::Hash::FromString(R"({"id":"7","country":"de"})"));
    // The country code is given in upper case whatever the data holds.
    EXPECT_EQ(user->countryCode(), "DE");
    EXPECT_FALSE(UserUtils::IsLocalUser(user.get()));
    // A rank missing from the ladder gives rank data with division 0, not null.
    EXPECT_EQ(UserUtils::ParseUserRankData(foundation::Hash::FromString(R"({"rank":"division99"})"))->division, 0);

    // A user bound as the profile hands it out, as its interface, reaches the user models.
    auto& model = engine::SceneObject::Create("User").AddComponent<UserModel>();
    model.SetItem(engine::Value(std::static_pointer_cast<IUserData>(user)));
    EXPECT_EQ(model.userId(), "7");
    // The user's data names no rank, yet the model still hands out rank data, so what is bound to
    // it needs no null check.
    EXPECT_NE(model.rankData(), nullptr);

    // Before any login there is no "User" item: the profile commands fail without a request.
    EXPECT_FALSE(Run(Get<IProfileApi>()->ChangeName("Ace")));
    EXPECT_FALSE(Run(Get<IProfileApi>()->GetPlayerData()));
    engine::ContentFiles::Reset();
}

}  // namespace
}  // namespace mv8k::meta
