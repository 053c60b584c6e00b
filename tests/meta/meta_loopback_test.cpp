/*
 * Plays whole exchanges between the game and the local server and checks what the managers hold
 * once a reply has been applied. A test boots the features and logs in, and some then put actions
 * into the player's "actions" bucket with a test command. The reply to that command carries the
 * new action into ActionStorage, and the queue shows it once the application's init event has been
 * raised. Another login afterwards tells what the server still keeps.
 */
#include <string>

#include "meta/actions/action_storage.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_entry.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/rewards/reward_list_action.h"
#include "meta_fixture.h"

namespace mv8k::meta {
namespace {

using MetaLoopbackTest = MetaFixture;

// Goes from the name to the database record and from there to the manager's entry for it. The name
// has to be one that UseRecords installed, as the tests use the result without a null check.
std::shared_ptr<CurrencyEntry> Entry(CurrenciesManager& manager, const std::string& name) {
    return manager.FindCurrencyEntry(app::DBList::GetItem<CurrencyInfo>(name).get());
}

TEST_F(MetaLoopbackTest, TheFirstLoginFillsBalancesLadderLevelAndProfile) {
    Boot();
    const nlohmann::json reply = Login();

    auto& currencies = *Get<CurrenciesManager>();
    // The formatted value groups thousands, so 1500 reads "1,500"; Fuel has a limit and reads as
    // amount and limit.
    EXPECT_EQ(Entry(currencies, "Coins")->formattedValue(), "1,500");
    EXPECT_EQ(Entry(currencies, "Gems")->currentValue(), 50);
    EXPECT_EQ(Entry(currencies, "Fuel")->formattedValue(), "10/10");
    EXPECT_TRUE(Entry(currencies, "Scrap")->currencyData != nullptr);

    auto& ranks = *Get<RanksManager>();
    // Fatal checks, because the lines below index the third league.
    ASSERT_EQ(ranks.divisions().size(), 9u);
    ASSERT_EQ(ranks.leagues().size(), 3u);
    EXPECT_EQ(ranks.leagues()[2]->divisions.size(), 3u);
    EXPECT_EQ(ranks.leagues()[2]->maxRank()->divisionId, "division9");
    ASSERT_NE(ranks.currentDivision(), nullptr);
    EXPECT_EQ(RankUtils::GetRankFullTitle(*ranks.userRank()), "Bronze 1 Stars");

    EXPECT_EQ(Get<PlayerLevelManager>()->currentLevel, 1);
    EXPECT_EQ(Get<PlayerLevelManager>()->nextLevelExp, 100);

    auto profile = Get<ProfileManager>()->userData();
    EXPECT_EQ(profile->id(), reply.at("id").get<std::string>());
    EXPECT_EQ(profile->name(), "Rider");
    EXPECT_EQ(profile->level(), 1);
    EXPECT_EQ(profile->rankData()->division, 1);
}

TEST_F(MetaLoopbackTest, NameAndAvatarChangeOnTheServerAndComeBackInTheReply) {
    Boot();
    Login();
    std::vector<std::string> results;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line, const auto*) {
        // Both the name and the avatar result lines contain this text, so `results` counts
        // finished changes of either kind in order.
        if (line.find("change request result") != std::string_view::npos) results.emplace_back(line);
    });
    auto& profile = *Get<ProfileManager>();
    // The blanks around the name are gone when it comes back.
    profile.ChangeName("  Ace Rider ");
    ASSERT_TRUE(Pump([&] { return results.size() == 1; }));
    EXPECT_EQ(profile.userData()->name(), "Ace Rider");
    EXPECT_NE(results[0].find("User name change request result: True"), std::string::npos) << results[0];
    profile.ChangeAvatar();
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_NE(results[1].find("User avatar change request result: True"), std::string::npos) << results[1];
    // The avatar comes as the address of its picture on the server.
    const auto endsWith = [&](std::string_view tail) { return profile.userData()->avatarUrl().ends_with(tail); };
    EXPECT_TRUE(profile.userData()->avatarUrl().starts_with("http://127.0.0.1:")) << profile.userData()->avatarUrl();
    EXPECT_TRUE(endsWith("/avatars/Avatar1.png")) << profile.userData()->avatarUrl();
    profile.ChangeAvatar();
    // Waits for the address and not for a log line. This change still logs a result, the third,
    // which is why the refused name below is awaited as the fourth.
    ASSERT_TRUE(Pump([&] { return endsWith("/avatars/Avatar2.png"); }));

    // A refused name is a message to confirm, not a connection problem to retry; confirming it twice
    // counts once and leaves the name as it was.
    onMessage = [](std::function<void()> confirm) {
        confirm();
        confirm();
    };
    // One character, under the minimum of three that the server's message names.
    profile.ChangeName("x");
    ASSERT_TRUE(Pump([&] { return results.size() == 4; }));
    // Twenty more frames, 0.4 simulated seconds, give a second message or a retry screen the time
    // to turn up before the lists are compared.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(gameErrors.empty());
    EXPECT_EQ(messages, (std::vector<std::string>{"A name has 3 to 16 characters."}));
    EXPECT_EQ(profile.userData()->name(), "Ace Rider");
    ASSERT_EQ(results.size(), 4u);
    EXPECT_NE(results[3].find("User name change request result: False"), std::string::npos) << results[3];
}

TEST_F(MetaLoopbackTest, QueuedActionsShowAfterInitialisationAndAreConsumedOnTheServer) {
    // Confirms at once; without an answer the first message would stay open and the queue would
    // not reach the second.
    onMessage = [](std::function<void()> confirm) { confirm(); };
    Boot();
    Login();
    // Two consumable messages in one group. Each reply already brings its action into the client's
    // storage, but nothing is shown yet.
    for (const char* key : {"m1", "m2"})
        ASSERT_TRUE(GameCommand("Test", "put",
                                {{"bucket", "actions"},
                                 {"key", key},
                                 {"type", "MessageAction"},
                                 {"fields", {{"text", std::string("Hello ") + key}, {"group", "g"}}}}));
    ASSERT_TRUE(GameCommand("Test", "put",
                            {{"bucket", "actions"},
                             {"key", "note"},
                             {"type", "MessageAction"},
                             {"fields", {{"text", "Once"}, {"nonConsumable", true}}}}));
    Login();  // a login before the application is initialised starts nothing
    // A few frames in which a queue started too early would show its message.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Get<ActionStorage>()->actions().size(), 2u);  // the server sent "note" once, before this login

    app::GameEventsRegistry::Invoke(AppInitGameEventData{});
    // Both conditions are needed: the second message is recorded before the queue has finished
    // with its action.
    ASSERT_TRUE(Pump([&] { return messages.size() == 2 && !Get<ActionQueueManager>()->isActive(); }));
    EXPECT_EQ(messages[0], "Hello m1");
    EXPECT_EQ(messages[1], "Hello m2");
    EXPECT_TRUE(Get<ActionStorage>()->actions().empty());
    // A fresh login asks the server itself, so this proves that the actions were consumed there
    // and not just dropped by the client. The default covers a bucket sent without "data".
    EXPECT_TRUE(Login().at("actions").value("data", nlohmann::json::array()).empty());
}

TEST_F(MetaLoopbackTest, ActionsThatArriveLaterStartTheQueueFromTheReply) {
    onMessage = [](std::function<void()> confirm) { confirm(); };
    Boot();
    Login();
    // The queue is allowed to run from here on but has nothing to show. The reply to the command
    // below then starts it without another event.
    app::GameEventsRegistry::Invoke(AppInitGameEventData{});
    ASSERT_TRUE(GameCommand("Test", "put",
                            {{"bucket", "actions"},
                             {"key", "note"},
                             {"type", "MessageAction"},
                             {"fields", {{"text", "Once"}, {"nonConsumable", true}}}}));
    ASSERT_TRUE(Pump([&] { return messages.size() == 1 && !Get<ActionQueueManager>()->isActive(); }));
    EXPECT_EQ(messages[0], "Once");
    // The server sends a nonConsumable action once, so the login does not bring it back.
    EXPECT_TRUE(Login().at("actions").value("data", nlohmann::json::array()).empty());
}

TEST_F(MetaLoopbackTest, RewardsAreReadFromTheActionsConsumeCommand) {
    Boot();
    Login();
    // Five items go in: two currency rewards, one experience reward, one price and one of an
    // unknown type. The init event is not raised, so the action stays in the storage to be looked
    // at.
    ASSERT_TRUE(GameCommand("Test", "put",
                            {{"bucket", "actions"},
                             {"key", "reward"},
                             {"type", "RewardAction"},
                             {"fields",
                              {{"nonConsumable", true},
                               {"consume",
                                {{"items",
                                  {{{"type", "currencyValueReward"}, {"target", "Coins"}, {"value", 100}},
                                   {{"type", "currencyValuePrice"}, {"target", "Gems"}, {"value", 3}},
                                   {{"type", "somethingNew"}, {"value", 1}},
                                   {{"type", "expCurrencyValueReward"}, {"value", 25}},
                                   {{"type", "growingCurrencyValueReward"}, {"target", "Nowhere"}}}}}}}}}));
    auto action = std::dynamic_pointer_cast<RewardListActionDataItem>(Get<ActionStorage>()->actions().at(0));
    ASSERT_NE(action, nullptr);
    // Follows from nonConsumable in the fields.
    EXPECT_TRUE(action->skipConsume());
    ASSERT_EQ(action->rewards.size(), 3u);  // the price and the unknown item are not rewards
    auto coins = std::dynamic_pointer_cast<server::CurrencyRewardData>(action->rewards[0]);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->currencyInfo, app::DBList::GetItem<CurrencyInfo>("Coins"));
    EXPECT_EQ(coins->count, 100);
    EXPECT_EQ(std::dynamic_pointer_cast<PlayerExpRewardData>(action->rewards[1])->value, 25);
    // A reward whose currency is not in the database stays in the list with a null currency, so
    // code that reads rewards must expect that.
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyRewardData>(action->rewards[2])->currencyInfo, nullptr);
}

}  // namespace
}  // namespace mv8k::meta
