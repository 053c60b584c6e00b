/*
 * Tests counters that jump to their maximum once a period has passed since a stored base date.
 * Values are worked out from the fixture's clock when an entry is read, while the manager's timer
 * only tells listeners that a refill is due. Most tests hand counters straight to the manager
 * through Set; one loads them from a server reply through the bucket and Reload. Counters must be
 * set before timers are set up, and entries are looked up by id afterwards.
 */
#include <string>

#include "app/timing/sync_timer_utils.h"
#include "meta/counters/counter_data.h"
#include "meta/counters/counter_entry.h"
#include "meta/counters/counters_manager.h"
#include "meta_fixture.h"

namespace mv8k::meta {
namespace {

class CountersTest : public MetaFixture {
protected:
    // The records are in place before the feature boots, and the manager can be fetched only after
    // the boot has made it.
    void SetUp() override {
        MetaFixture::SetUp();
        UseRecords();
        BootFeatures({std::make_shared<MetaCountersFeature>()});
        manager = Get<CountersManager>();
    }
    // A negative secondsAgo puts the base date in the future. With a period of 60 and -20, the
    // refill is due 20 + 60 = 80 seconds from now.
    std::shared_ptr<PeriodicCounterData> Counter(int32_t value, int32_t max, float cooldown, double secondsAgo) {
        auto data = std::make_shared<PeriodicCounterData>();
        data->baseFillValue = value;
        data->maxValue = max;
        data->periodLength = cooldown;
        data->baseFillDate = clock->utcNow().AddSeconds(-secondsAgo);
        return data;
    }
    // Setting counters and setting up timers are two calls. The wake-up test relies on the second,
    // made when the new dates are already stored.
    void Set(const CountersManager::CounterList& counters) {
        manager->SetCounters(counters);
        manager->SetupTimers();
    }
    // Measured from the clock's present time, so the same date gives a smaller result after frames
    // have run.
    float SecondsTo(engine::DateTime date) { return static_cast<float>((date - clock->utcNow()).totalSeconds()); }
    // Whole seconds of game time, one frame each.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) Frame(1);
    }

    std::shared_ptr<CountersManager> manager;
};

TEST_F(CountersTest, ACounterRefillsAllAtOnceWhenItsPeriodHasPassed) {
    struct Case {
        int32_t value, max;
        float cooldown;
        double ago;
        int32_t current;
        float nextTick;  // seconds from now; 0 for a full counter
    };
    const Case cases[] = {
        {3, 5, 60, 30, 3, 30},  {3, 5, 60, 60, 5, 0}, {3, 5, 0, 10, 5, 0},  // no period: full at once
        {3, 5, 60, -20, 3, 80},                                             // a reset still ahead
        {7, 5, 60, 0, 7, 0},                                                // above the maximum: as stored
        {-2, 5, 60, 10, 0, 50},                                             // below zero reads 0
    };
    for (const Case& c : cases) {
        // Each case replaces the whole list, which lets the same id be used again; the entry is
        // therefore looked up anew each time.
        Set({{"gift", Counter(c.value, c.max, c.cooldown, c.ago)}});
        auto entry = manager->GetCounterEntry("gift");
        ASSERT_TRUE(entry && entry->IsValid());
        EXPECT_EQ(entry->GetCurrentValue(), c.current) << c.value << " " << c.ago;
        // A full counter's next tick must read as the present, not as a date gone by: with no
        // period and a base date 10 seconds ago the expected distance is still 0.
        EXPECT_NEAR(SecondsTo(entry->GetNextTickDate()), c.nextTick, 0.01) << c.value << " " << c.ago;
    }
}

TEST_F(CountersTest, TheManagerWakesAtTheRefillAndThenSleeps) {
    Set({{"gift", Counter(3, 5, 60, 30)}, {"full", Counter(5, 5, 60, 0)}});
    int managerChanges = 0, giftChanges = 0, fullChanges = 0;
    engine::Subscription a = manager->changed.Subscribe([&] { ++managerChanges; });
    engine::Subscription b = manager->GetCounterEntry("gift")->changed.Subscribe([&] { ++giftChanges; });
    engine::Subscription c = manager->GetCounterEntry("full")->changed.Subscribe([&] { ++fullChanges; });

    // The refill is due after 30 seconds. Waiting 28 and then 4 checks both sides of that moment
    // with two seconds to spare, so the test does not hang on the exact frame in which the timer
    // fires.
    Wait(28);
    EXPECT_EQ(managerChanges, 0);
    EXPECT_EQ(manager->GetCounterEntry("gift")->GetCurrentValue(), 3);
    Wait(4);
    EXPECT_EQ(managerChanges, 1);
    EXPECT_EQ(giftChanges, 1);
    EXPECT_EQ(fullChanges, 1);  // every entry redraws
    EXPECT_EQ(manager->GetCounterEntry("gift")->GetCurrentValue(), 5);
    Wait(120);
    EXPECT_EQ(managerChanges, 1);  // both full: no timer is left
}

TEST_F(CountersTest, CountersAreReadFromTheBucketAndEntriesAreLookedUpExactly) {
    auto reply =
        foundation::Hash::FromString(nlohmann::json{{"meta",
                                                     {{"all", true},
                                                      {"data",
                                                       {{{"key", "shop_gems"},
                                                         {"type", "PeriodicCounter"},
                                                         {"value", 0},
                                                         {"maxValue", 1},
                                                         {"cooldown", 14400},
                                                         {"resetAt", "2026-06-01T11:00:00.0000000Z"}},
                                                        {{"key", "shop_crate"}, {"type", "PeriodicCounter"}}}}}}}
                                         .dump());
    // The reply only fills the buckets; the manager's entries come from the Reload that follows.
    server::ServerRuntimeMetaUtils::LoadBuckets(reply);
    ASSERT_TRUE(Run(manager->Reload({})));

    ASSERT_EQ(manager->entries().size(), 2u);
    EXPECT_EQ(manager->entries()[0]->id, "shop_gems");
    auto gems = manager->GetCounterEntry("shop_gems");
    auto data = std::dynamic_pointer_cast<PeriodicCounterData>(gems->counterData);
    EXPECT_EQ(data->maxValue, 1);
    EXPECT_EQ(data->periodLength, 14400);
    // The date is compared with utcNow, so the Z in the reply has to survive as a UTC kind.
    EXPECT_EQ(data->baseFillDate.kind, engine::DateTimeKind::Utc);
    EXPECT_EQ(gems->GetCurrentValue(), 0);
    EXPECT_NEAR(SecondsTo(gems->GetNextTickDate()), 3 * 3600, 0.01);  // reset an hour ago, four hours' cooldown
    // Missing keys read as their defaults: a counter without a period or maximum is full at 0.
    EXPECT_EQ(manager->GetCounterEntry("shop_crate")->GetCurrentValue(), 0);
    // Ids are matched with their case, and an id that is not found gives null instead of an empty
    // entry.
    EXPECT_EQ(manager->GetCounterEntry("SHOP_GEMS"), nullptr);
    EXPECT_EQ(manager->GetCounterEntry("nothing"), nullptr);

    // Entries are pooled: after a reload the old entry object may stand for another counter.
    manager->Clear();
    EXPECT_TRUE(manager->entries().empty());
    // The test's pointer keeps the entry object alive after Clear, so a holder that missed the
    // change reads 0 and a default date instead of the old counter.
    EXPECT_FALSE(gems->IsValid());
    EXPECT_EQ(gems->GetCurrentValue(), 0);
    EXPECT_EQ(gems->GetNextTickDate(), engine::DateTime{});
}

TEST_F(CountersTest, AnUnknownKindOfCounterHasNoControllerAndReadsZero) {
    // An entry is still made for a kind that nothing handles, so callers must ask IsValid and not
    // just test for null.
    class OtherCounterData final : public ICounterData {};
    Set({{"other", std::make_shared<OtherCounterData>()}});
    auto entry = manager->GetCounterEntry("other");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->IsValid());
    EXPECT_EQ(entry->GetCurrentValue(), 0);
    // Asserted first because back() on an empty list is undefined.
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("No controller"), std::string::npos);
}

}  // namespace
}  // namespace mv8k::meta
