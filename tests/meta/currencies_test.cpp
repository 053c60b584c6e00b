/*
 * Tests balances, prices and rewards in currencies against a fixed set of records and a clock the
 * test controls. A refilling balance is stored as a base value, a base date and a rate, and its
 * present value, next tick and refill date are all derived from these when asked for. Prices are
 * judged on the balances but deducted by the server, so paying leaves the local balance alone. The
 * models at the end show that views pick the right entry or reward and drop the old one when their
 * item changes.
 */
#include <cmath>
#include <string>

#include "engine/scene/scene_object.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_data.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_models.h"
#include "meta/currencies/simulator_currencies_api.h"
#include "meta/level/player_level.h"
#include "meta/prices/price_models.h"
#include "meta/prices/price_utils.h"
#include "meta/rewards/reward_models.h"
#include "meta/rewards/rewards_manager.h"
#include "meta_fixture.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::meta {
namespace {

class CurrenciesTest : public MetaFixture {
protected:
    // The map names Coins as soft and Fuel as energy currency and leaves the hard one unset, which
    // the currency bar test relies on. Records come before Boot, and the manager is fetched after
    // it.
    void SetUp() override {
        MetaFixture::SetUp();
        auto map = Record<CurrencyMap>("CurrencyMap");
        map->_softCurrencyReference = app::DBItemReference("Coins");
        map->_energyCurrencyReference = app::DBItemReference("Fuel");
        UseRecords({map});
        dbReady = true;
        Boot();
        manager = Get<CurrenciesManager>();
    }
    std::shared_ptr<CurrencyInfo> Info(const std::string& name) { return app::DBList::GetItem<CurrencyInfo>(name); }
    std::shared_ptr<CurrencyEntry> Entry(const std::string& name) {
        return manager->FindCurrencyEntry(Info(name).get());
    }
    // The rate is in seconds for one unit, so a higher number fills more slowly: at 300, 450
    // seconds add 1.5 units. A negative secondsAgo sets the base date ahead of the clock.
    void SetFuel(float base, int32_t max, float rate, double secondsAgo, bool unlimited = false) {
        auto data = std::make_shared<FillableCurrencyData>();
        data->baseFillValue = base;
        data->maxValue = max;
        data->fillRate = rate;
        data->isUnlimited = unlimited;
        data->baseFillDate = clock->utcNow().AddSeconds(-secondsAgo);
        manager->SetCurrency(Info("Fuel").get(), data);
        // Timers are set up again after each change, since the due date depends on the data just
        // stored.
        manager->SetupTimers();
    }
    void SetCoins(int32_t value) {
        auto data = std::make_shared<SimpleCurrencyData>();
        data->currencyValue = value;
        manager->SetCurrency(Info("Coins").get(), data);
    }
    float SecondsTo(engine::DateTime date) { return static_cast<float>((date - clock->utcNow()).totalSeconds()); }

    std::shared_ptr<CurrenciesManager> manager;
};

TEST_F(CurrenciesTest, RefillingBalancesFollowTheClock) {
    // First case traced: 5 + 450 / 300 = 6.5, shown as 6. The next whole unit is 0.5 away, 0.5 *
    // 300 = 150 seconds, and the maximum 3.5 away, 1050 seconds.
    struct Case {
        float base;
        int32_t max;
        float rate;
        double ago;
        bool unlimited;
        const char* formatted;
        float nextTick;  // seconds; -1 for "the base date" (full)
        float full;      // seconds; -1 for "the base date"
    };
    // With the base date 3000 seconds ahead the raw value is 5 - 10 = -5. Only the displayed value
    // is clamped to 0: the time to full still counts 15 units, 15 * 300 = 4500 seconds.
    const Case cases[] = {
        {5, 10, 300, 450, false, "6/10", 150, 1050},    {5, 10, 300, 1500, false, "10/10", -1, -1},
        {12, 10, 300, 0, false, "12/10", -1, -1},       {3, 10, 300, 0, true, "10/10", -1, -1},
        {5, 10, 300, -3000, false, "0/10", 300, 4500},   // a base date ahead: clamped at 0
        {5, 10, 0, 1000, false, "5/10", 0, -1000},       // never grows
        {5.5f, 10, 300, 200, false, "6/10", 250, 1150},  // a fractional base: the next whole unit, 7, in 250 s
    };
    for (const Case& c : cases) {
        SetFuel(c.base, c.max, c.rate, c.ago, c.unlimited);
        auto fuel = Entry("Fuel");
        // Read back from the entry because SetFuel works out the date itself; a full balance must
        // return exactly this date.
        const auto base = std::dynamic_pointer_cast<FillableCurrencyData>(fuel->currencyData)->baseFillDate;
        EXPECT_EQ(fuel->formattedValue(), c.formatted) << c.base << " " << c.ago;
        if (c.nextTick < 0)
            EXPECT_EQ(fuel->GetNextTickDate(), base) << c.formatted;
        else
            EXPECT_NEAR(SecondsTo(fuel->GetNextTickDate()), c.nextTick, 0.05) << c.formatted;
        // The rate is part of the test because the case that never grows has a real negative
        // distance, -1000, and not the -1 that marks "the base date".
        if (c.full < 0 && c.rate > 0)
            EXPECT_EQ(fuel->GetRefillDate(), base) << c.formatted;
        else
            EXPECT_NEAR(SecondsTo(fuel->GetRefillDate()), c.full, 0.05) << c.formatted;
    }
}

TEST_F(CurrenciesTest, TheRefillTimerWakesTheBarAtTheNextWholeUnitOnly) {
    int ticks = 0;
    engine::Subscription counting = Entry("Fuel")->changed.Subscribe([&] { ++ticks; });
    // Clears the count first, so each call reports the events of its own stretch of time.
    const auto wait = [&](double seconds) {
        ticks = 0;
        for (double t = 0; t < seconds; t += 1) Frame(1);
        return ticks;
    };

    SetFuel(5.5f, 10, 300, 200);  // 250 s to the next unit; a past due date would fire every frame
    // 240 seconds end short of the due 250 and the next 20 pass it. By then 460 seconds have gone
    // by since the base date: 5.5 + 460 / 300 is just over 7.
    EXPECT_EQ(wait(240), 0);
    EXPECT_GE(wait(20), 1);
    EXPECT_EQ(Entry("Fuel")->currentValue(), 7);

    SetFuel(5, 10, 0, 0);  // a balance that does not grow has no timer
    EXPECT_EQ(wait(30), 0);
    SetFuel(10, 10, 300, 0);  // nor has a full one
    EXPECT_EQ(wait(400), 0);
}

TEST_F(CurrenciesTest, CurrencyPricesAreJudgedOnTheBalanceAndPaidByTheServer) {
    SetCoins(1500);
    EXPECT_EQ(Entry("Coins")->formattedValue(), "1,500");
    auto& prices = *Get<PriceSpendManager>();
    auto price = std::make_shared<server::CurrencyPriceData>();
    price->currencyInfo = Info("Coins");
    price->amount = 1500;
    std::string title;
    EXPECT_TRUE(prices.GetTitle(*price, title));
    // A price title carries two decimals, unlike the balance formatted above.
    EXPECT_EQ(title, "1,500.00");
    // The balance equals the price exactly, and that is enough; 1501 below is the first amount
    // that is not.
    EXPECT_TRUE(prices.CanAfford(*price));
    EXPECT_FALSE(prices.IsCostly(*price));

    bool paid = false;
    // The callback has run by the time Purchase returns, otherwise paid would still be false on
    // the next line.
    PriceUtils::Purchase(prices, price, [&](bool success) { paid = success; });
    EXPECT_TRUE(paid);
    EXPECT_EQ(Entry("Coins")->currentValue(), 1500);  // the server deducts with its own command

    price->amount = 1501;
    PriceUtils::Purchase(prices, price, [&](bool success) { paid = success; });
    // paid was true before this purchase, so false shows that the callback is also called on
    // failure.
    EXPECT_FALSE(paid);
    EXPECT_EQ(logs.back(), "Can't afford price");

    auto costly = std::make_shared<server::CurrencyPriceData>();
    costly->currencyInfo = Info("Gems");
    costly->amount = 1;
    EXPECT_FALSE(prices.CanAfford(*costly));  // no balance yet
    // Costliness comes from the currency's record and not from the balance or the amount.
    Info("Gems")->_isCostly = true;
    EXPECT_TRUE(prices.IsCostly(*costly));

    // A kind that no feature registered is not affordable and fails when spent.
    PriceSpendResult result = PriceSpendResult::Success;
    // result starts as Success, so Failed can only have come from the callback: a caller gets an
    // answer even for a kind that nobody handles.
    prices.Spend(server::AdsPriceData(), {}, [&](PriceSpendResult spent) { result = spent; });
    EXPECT_EQ(result, PriceSpendResult::Failed);
    EXPECT_FALSE(prices.IsFree(server::AdsPriceData()));
    EXPECT_TRUE(prices.IsFree(*server::FreePriceData::instance()));
}

// A price tag shows a currency's icon and amount. The server decides the price's kind: one of another kind (a
// suit that a reply calls locked without its price reads as free) shows neither, and faults nowhere.
TEST_F(CurrenciesTest, APriceTagOfAnotherKindOfPriceShowsNoCurrency) {
    auto& tag = engine::SceneObject::Create("PriceTag").AddComponent<CurrencyPriceDataModel>();
    auto price = std::make_shared<server::CurrencyPriceData>();
    price->currencyInfo = Info("Coins");
    price->amount = 25;
    tag.SetItem(engine::Value(price));
    EXPECT_EQ(tag.currencyInfo(), Info("Coins"));
    EXPECT_EQ(tag.amount(), 25);
    // The tag held 25 Coins just before, so null and 0 also show that the earlier price does not
    // linger.
    for (const std::shared_ptr<server::IPriceData>& other : std::vector<std::shared_ptr<server::IPriceData>>{
             server::FreePriceData::instance(), std::make_shared<server::AdsPriceData>()}) {
        tag.SetItem(engine::Value(other));
        EXPECT_EQ(tag.price(), nullptr);
        EXPECT_EQ(tag.currencyInfo(), nullptr);
        EXPECT_EQ(tag.amount(), 0);
    }
}

TEST_F(CurrenciesTest, RewardsOfOneCurrencyMergeIntoOneLine) {
    const auto reward = [&](const char* currency, int32_t count) {
        auto data = std::make_shared<server::CurrencyRewardData>();
        data->currencyInfo = Info(currency);
        data->count = count;
        return data;
    };
    auto first = reward("Coins", 100);
    auto exp = std::make_shared<PlayerExpRewardData>();
    RewardList result;
    Get<RewardsManager>()->MergeRewards({first, reward("Coins", 50), reward("Gems", 5), exp}, result);
    // Lines keep the order in which their currency first appeared: 100 + 50 Coins, then Gems, then
    // the experience reward.
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyRewardData>(result[0])->count, 150);
    EXPECT_EQ(std::dynamic_pointer_cast<server::CurrencyRewardData>(result[1])->count, 5);
    EXPECT_EQ(result[2], exp);  // a kind without a controller is kept as it is
    EXPECT_EQ(first->count, 100);
    // The sum goes into a new object. Adding to the first reward in place would change the
    // caller's own list, which is why its count is checked as well.
    EXPECT_NE(result[0], first);
}

TEST_F(CurrenciesTest, ServerItemsOfUnknownCurrenciesAreSkippedAndMissingOnesKeepTheirBalance) {
    SetCoins(70);
    // Items are put straight into the bucket, as if a reply had brought them, and Reload then
    // reads them from there.
    auto bucket = server::AppDataBucketRegistry::GetBucket("meta");
    auto unknown = server::DataItemUtils::CreateItem<SimpleCurrencyDataItem>("Shells");
    unknown->value = 9;
    bucket->AddItem(unknown);
    auto gems = server::DataItemUtils::CreateItem<SimpleCurrencyDataItem>("Gems");
    gems->value = 12;
    bucket->AddItem(gems);
    ASSERT_TRUE(Run(manager->Reload({})));
    EXPECT_EQ(Entry("Gems")->currentValue(), 12);
    EXPECT_EQ(Entry("Coins")->currentValue(), 70);
    // The count must stay at 4: Shells has no record and so must not gain an entry.
    EXPECT_EQ(manager->currencies().size(), 4u);
}

TEST_F(CurrenciesTest, TheSimulatorAnswersTheReloadFromThePanel) {
    SimulatorCurrenciesApi api;
    // Answers 1 and 2 succeed with different balances, and 0 makes the reload fail.
    for (const int32_t answer : {1, 2, 0}) {
        auto job = api.Reload({}, *manager);
        foundation::AsyncJobUtils::Start(job, nullptr);
        // The job puts its request on the queue when it starts and then waits; the test answers in
        // place of a person at the panel.
        auto head = server::SimulatorRequestQueue::Head();
        ASSERT_NE(head, nullptr);
        server::SimulatorRequestQueue::FinishRequest(head, answer);
        ASSERT_TRUE(Pump([&] { return job->done(); }));
        EXPECT_EQ(job->result(), answer != 0);
        job->Dispose();
        if (answer == 1) {
            EXPECT_EQ(Entry("Coins")->currentValue(), 1000);
            EXPECT_EQ(Entry("Fuel")->formattedValue(), "5/10");
        } else if (answer == 2) {
            EXPECT_EQ(Entry("Coins")->currentValue(), 0);
            EXPECT_EQ(Entry("Fuel")->formattedValue(), "0/10");
        }
    }
}

TEST_F(CurrenciesTest, TheCurrencyBarFindsTheMappedEntriesAndShowsATimerOnlyWhileFuelRefills) {
    auto& bar = engine::SceneObject::Create("Bar").AddComponent<CurrenciesManagerModel>();
    EXPECT_EQ(bar.softCurrencyEntry(), nullptr);  // no manager yet
    bar.SetItem(engine::Value(manager));
    EXPECT_EQ(bar.softCurrencyEntry(), Entry("Coins"));
    EXPECT_EQ(bar.energyCurrencyEntry(), Entry("Fuel"));
    EXPECT_EQ(bar.hardCurrencyEntry(), nullptr);  // the map names none

    auto& fuel = engine::SceneObject::Create("Fuel").AddComponent<FillableCurrencyEntryModel>();
    fuel.SetItem(engine::Value(Entry("Fuel")));
    struct Case {
        float base;
        float rate;
        bool unlimited;
        bool refilling;
    };
    // Full, over the maximum, not growing and unlimited all count as not refilling, so the first
    // case is the only one with a timer to show.
    for (const Case& c : {Case{5, 300, false, true}, Case{10, 300, false, false}, Case{12, 300, false, false},
                          Case{5, 0, false, false}, Case{5, 300, true, false}}) {
        // The model is not given its item again. It keeps the entry while the data inside is
        // replaced, so isRefilling has to read the current data.
        SetFuel(c.base, 10, c.rate, 0, c.unlimited);
        EXPECT_EQ(fuel.isRefilling(), c.refilling) << c.base << " at " << c.rate;
    }
    SetCoins(100);
    // A simple balance has no fill data, and the model must cope with such an entry.
    fuel.SetItem(engine::Value(Entry("Coins")));
    EXPECT_FALSE(fuel.isRefilling());
}

TEST_F(CurrenciesTest, ARewardRowHandsEachKindToItsOwnModel) {
    auto& row = engine::SceneObject::Create("Row").AddComponent<RewardDataModel>();
    auto coins = std::make_shared<server::CurrencyRewardData>();
    coins->currencyInfo = Info("Coins");
    coins->count = 30;
    // Passed as the interface pointer, so the row has to find out the reward's real kind itself.
    row.SetItem(engine::Value(std::static_pointer_cast<server::IRewardData>(coins)));
    EXPECT_EQ(row.currencyReward(), coins);
    EXPECT_EQ(row.expReward(), nullptr);
    auto exp = std::make_shared<PlayerExpRewardData>();
    row.SetItem(engine::Value(std::static_pointer_cast<server::IRewardData>(exp)));
    // The row is reused for another kind, and the model of the earlier reward must be emptied.
    EXPECT_EQ(row.currencyReward(), nullptr);
    EXPECT_EQ(row.expReward(), exp);
}

}  // namespace
}  // namespace mv8k::meta
