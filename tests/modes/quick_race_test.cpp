/*
 * Tests the quick race from reply to result screen: reading reward and defeat items, filling the
 * finish data, pricing and starting a race, and claiming the bonus. Tests that read JSON boot the
 * feature itself, because its readers must be registered. The bonus and start tests use the fake
 * API instead, which logs each command and holds the bonus reply until it is asked for.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/json/hash.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/currencies/currency_records.h"
#include "modes/core/race_versus_data.h"
#include "modes/quick/quick_race_actions.h"
#include "modes/quick/quick_race_items.h"
#include "modes/quick/quick_race_models.h"
#include "modes/road/default_race_handlers.h"
#include "quick_race_fixture.h"
#include "server/data/buckets/server_runtime_meta_utils.h"

namespace mv8k::modes {
namespace {

class QuickRaceTest : public QuickRaceFixture {
protected:
    // One loose item of the given JSON, read with the feature's readers.
    template <class T>
    std::shared_ptr<T> Item(const std::string& json) {
        // The JSON is wrapped in an "items" list because the reader works on children, not on a
        // lone item. The result is null if nothing was read or the item is of another type, so
        // callers check it before use.
        std::vector<std::shared_ptr<server::IDataItem>> items;
        server::ServerRuntimeMetaUtils::DeserializeChildrenDataItems(
            foundation::Hash::FromString(R"({"items":[)" + json + "]}"), "items", items);
        return items.empty() ? nullptr : std::dynamic_pointer_cast<T>(items.front());
    }
    std::shared_ptr<server::ICurrencyInfo> Coins() {
        return app::DBList::GetItem<meta::CurrencyMap>()->softCurrencyInfo();
    }

    // The amounts are chosen to be told apart: the consume list gives 999 Coins and 5 Gems while
    // "victoryCoins" says 120, so a test can see which source was shown. Likewise the two
    // opponents differ in name and time.
    static constexpr const char* victory = R"({"type":"QuickRace$Reward","key":"win-1","time":40.5,
        "opponents":[{"user":{"name":"First"},"time":50},{"user":{"name":"Last"},"time":44.25}],
        "victoryCoins":120,"bonusMultiplier":2,"divisionMultiplier":1.5,"divisionCoins":30,
        "consume":{"items":[{"type":"currencyValueReward","target":"Coins","value":999},
                            {"type":"currencyValueReward","target":"Gems","value":5}]},
        "applyBonus":{"items":[{"type":"currencyValuePrice","target":"Gems","value":10}]}})";
};

TEST_F(QuickRaceTest, AVictoryShowsOnlyItsCoinsTheLastOpponentAndItsBonuses) {
    BootQuickRace();
    Login();
    auto action = Item<QuickRaceRewardActionDataItem>(victory);
    ASSERT_NE(action, nullptr);
    // The item itself keeps both consume rewards; the narrowing to one happens in FillFinishData.
    EXPECT_EQ(action->rewards.size(), 2u);
    QuickRaceFinishData data;
    QuickRaceRewardActionController::FillFinishData(*action, data);
    EXPECT_FLOAT_EQ(data.finishTime, 40.5f);
    EXPECT_EQ(data.opponent->userData()->name(), "Last");
    EXPECT_FLOAT_EQ(data.opponentFinishTime, 44.25f);
    EXPECT_EQ(data.user->userData(), Get<meta::ProfileManager>()->userData());
    // Only the 120 victory coins are shown. Neither the 999 Coins nor the 5 Gems of the consume
    // list get through.
    ASSERT_EQ(data.rewards.size(), 1u);
    auto coins = std::dynamic_pointer_cast<server::CurrencyRewardData>(data.rewards[0]);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->count, 120);
    EXPECT_EQ(coins->currencyInfo, Coins());
    EXPECT_TRUE(data.hasBonus);
    EXPECT_FALSE(data.isBonusApplied);
    EXPECT_TRUE(data.hasDivisionBonus);
    EXPECT_EQ(data.divisionCoins, 30);
    auto price = std::dynamic_pointer_cast<server::CurrencyPriceData>(data.bonusPrice);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->amount, 10);

    // Fills the same `data` a second time with an item that has almost nothing, so values left
    // from the first victory would show up here. The bonus flags, the price and the opponent must
    // all be overwritten.
    auto plain = Item<QuickRaceRewardActionDataItem>(R"({"type":"QuickRace$Reward","key":"win-2","bonusApplied":1})");
    QuickRaceRewardActionController::FillFinishData(*plain, data);
    EXPECT_FALSE(data.hasBonus);
    EXPECT_FALSE(data.hasDivisionBonus);
    EXPECT_TRUE(data.isBonusApplied);
    EXPECT_EQ(data.bonusPrice, server::FreePriceData::instance());  // a missing bonus price is free
    EXPECT_EQ(data.opponent->userData(), nullptr);
}

TEST_F(QuickRaceTest, ADefeatCountsOnlyTheSoftCurrencyAsItsCoins) {
    BootQuickRace();
    Login();
    auto action = Item<QuickRaceLoseActionDataItem>(R"({"type":"QuickRace$Fail","key":"lose-1","time":61,
        "rewards":{"items":[{"type":"currencyValueReward","target":"Coins","value":15},
                            {"type":"currencyValueReward","target":"Gems","value":2},
                            {"type":"currencyValueReward","target":"Coins","value":5}]}})");
    ASSERT_NE(action, nullptr);
    QuickRaceFinishData data;
    QuickRaceLoseActionController::FillFinishData(*action, data);
    // All three rewards are listed, but the coin total is 15 + 5 = 20, with the 2 Gems left out.
    EXPECT_EQ(data.rewards.size(), 3u);
    EXPECT_EQ(data.finishCoins, 20);
    EXPECT_FLOAT_EQ(data.finishTime, 61);

    auto& model = engine::SceneObject::Create("Finish").AddComponent<QuickRaceFinishDataModel>();
    const engine::Type& type = *engine::TypeOf<QuickRaceFinishDataModel>();
    // The model can be read before it is given an item, and then shows 0 coins.
    EXPECT_EQ(type.FindMember("coins")->get(&model), engine::Value(0));
    // The race's own coins are what remains of the total after the point coins: 20 - 4 = 16.
    data.pointCoins = 4;
    model.SetItem(engine::Value(std::make_shared<QuickRaceFinishData>(data)));
    EXPECT_EQ(type.FindMember("coins")->get(&model), engine::Value(20));
    EXPECT_EQ(model.raceCoins(), 16);
    EXPECT_EQ(type.FindMember("rewards")->get(&model).AsList().size(), 3u);

    // Coins past the int32 range stop at its top instead of wrapping.
    auto rich = Item<QuickRaceLoseActionDataItem>(R"({"type":"QuickRace$Fail","key":"lose-2","time":61,
        "rewards":{"items":[{"type":"currencyValueReward","target":"Coins","value":2000000000},
                            {"type":"currencyValueReward","target":"Coins","value":2000000000}]}})");
    ASSERT_NE(rich, nullptr);
    // Each amount fits in an int32, but their sum of 4000000000 does not, so the total is held at
    // 2147483647.
    QuickRaceLoseActionController::FillFinishData(*rich, data);
    EXPECT_EQ(data.finishCoins, 2147483647);
}

TEST_F(QuickRaceTest, TheStartPriceFollowsTheFeatureItem) {
    BootQuickRace();
    auto manager = Get<QuickRaceManager>();
    ASSERT_NE(manager, nullptr);
    Login();
    // After login, before the test puts its own feature item, the price is already one in the
    // energy currency.
    auto fuel = std::dynamic_pointer_cast<server::CurrencyPriceData>(manager->startRacePrice());
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->currencyInfo, app::DBList::GetItem<meta::CurrencyMap>()->energyCurrencyInfo());
    const nlohmann::json start = {
        {"items", nlohmann::json::array({{{"type", "currencyValuePrice"}, {"target", "Fuel"}, {"value", 2}}})}};
    // Puts the feature item through a server command; the manager's price must then be the new 2
    // Fuel with no further call to the manager.
    ASSERT_TRUE(GameCommand(
        "Test", "put", {{"key", "QuickRaceFeature"}, {"type", "QuickRaceFeature"}, {"fields", {{"start", start}}}}));
    auto price = std::dynamic_pointer_cast<server::CurrencyPriceData>(manager->startRacePrice());
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->amount, 2);
    // Clear drops the price altogether: it becomes null, which is not the same as a free price.
    manager->Clear();
    EXPECT_EQ(manager->startRacePrice(), nullptr);

    // The API must be found under its interface and its concrete type as one and the same object,
    // and also among the general game APIs.
    EXPECT_EQ(app::AppComponentRegistry::Get<IQuickRaceApi>(),
              std::dynamic_pointer_cast<IQuickRaceApi>(app::AppComponentRegistry::Get<ServerQuickRaceApi>()));
    const auto apis = app::AppComponentRegistry::GetAll<meta::IGameApi>();
    EXPECT_TRUE(std::ranges::any_of(
        apis, [](const auto& each) { return dynamic_cast<IQuickRaceApi*>(each.get()) != nullptr; }));
}

TEST_F(QuickRaceTest, TheJoinReplyGivesTheFirstOpponentAndTheRewardsButNoPrice) {
    BootQuickRace();
    Login();
    auto join = QuickRaceReplies::ReadJoin({"", foundation::Hash::FromString(R"({"result":{
        "opponents":[{"user":{"name":"Rival"}},{"user":{"name":"Other"}}],
        "rewards":{"items":[{"type":"currencyValueReward","target":"Coins","value":80}]}}})")});
    // Of several opponents the first is taken here, whereas the victory data above takes the last.
    ASSERT_NE(join.opponentUser, nullptr);
    EXPECT_EQ(join.opponentUser->name(), "Rival");
    EXPECT_EQ(join.raceRewards.size(), 1u);
    EXPECT_EQ(join.racePrice, nullptr);
    // An empty result, or a reply with no result at all, gives null pointers and not a failure, so
    // callers have to test for them.
    EXPECT_EQ(QuickRaceReplies::ReadJoin({"", foundation::Hash::FromString(R"({"result":{}})")}).opponentUser, nullptr);
    EXPECT_EQ(QuickRaceReplies::ReadStart({"", foundation::Hash::FromString("{}")}).raceParams, nullptr);
}

TEST_F(QuickRaceTest, TapsWhileTheBonusIsAppliedNeitherPayNorCompleteTwice) {
    auto api = std::make_shared<FakeQuickRaceApi>();
    BootQuickRace(api);
    Login();
    // Built by hand, because the fake feature registers no items to read one from JSON. The
    // multiplier of 2 and the free price give the job a bonus that can be claimed without
    // currency.
    auto action = std::make_shared<QuickRaceRewardActionDataItem>();
    action->SetId("win-1");
    action->bonusMultiplier = 2;
    action->bonusPrice = server::FreePriceData::instance();
    auto job = std::dynamic_pointer_cast<QuickRaceRewardJob>(QuickRaceRewardActionController().Start(action));
    ASSERT_NE(job, nullptr);
    int completions = 0;
    job->SubscribeCompleted([&] { ++completions; });
    job->Start();
    // The started job waits for the player's choice, so it must not be done yet.
    ASSERT_FALSE(job->done());

    // The first tap sends the request. While it is unanswered, the second bonus tap, the plain
    // claim and the cancel are all ignored, leaving one call and no completion.
    job->ClaimBonus();
    job->ClaimBonus();
    job->Claim();
    job->Cancel();
    EXPECT_EQ(api->calls, std::vector<std::string>{"applyBonus win-1"});
    EXPECT_EQ(completions, 0);

    api->bonusSucceeds = false;  // refused: the screen stays, and a plain claim still works
    api->AnswerBonus();
    EXPECT_EQ(completions, 0);
    // The refusal freed the job for another try, so this tap sends a second request, and its
    // success completes the job.
    job->ClaimBonus();
    api->bonusSucceeds = true;
    api->AnswerBonus();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(job->result().consumeMethod, "consume");
    // Once completed, later taps change nothing: there is still one completion, and the two calls
    // are the refused request and the accepted one.
    job->Claim();
    job->ClaimBonus();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(api->calls.size(), 2u);
    job->Dispose();
}

TEST_F(QuickRaceTest, StartBuildsARunThatEndsInTheMenuAndRestartsAtOnceOnACrash) {
    auto api = std::make_shared<FakeQuickRaceApi>();
    BootQuickRace(api);
    Login();
    // Empty until the callback runs, which keeps "not answered yet" apart from an answer of false.
    std::optional<bool> started;
    Get<QuickRaceManager>()->StartRace([&](bool result) { started = result; });
    // The answer is not expected on return from StartRace, so the test pumps until the callback
    // has set it.
    ASSERT_TRUE(Pump([&] { return started.has_value(); }, 50));
    EXPECT_TRUE(*started);
    ASSERT_EQ(sceneLoader->started.size(), 1u);
    // The fake loader kept the parameters instead of opening a scene, so the run the manager built
    // can be examined here.
    const auto& params = sceneLoader->started.front();
    auto wrapper = std::dynamic_pointer_cast<race::SimpleRaceWrapper>(params->raceWrapper);
    ASSERT_NE(wrapper, nullptr);
    // The exit and crash handlers decide what happens when a run ends or the car crashes; the
    // manager must have set both before the race was loaded.
    EXPECT_NE(std::dynamic_pointer_cast<DefaultRaceExit>(wrapper->raceExit), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DefaultRaceCrash>(wrapper->raceCrash), nullptr);
    EXPECT_EQ(api->calls, std::vector<std::string>{"start"});
    EXPECT_EQ(params->failsCount, 0);
}

}  // namespace
}  // namespace mv8k::modes
