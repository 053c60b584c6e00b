/*
 * Checks when the fuel and free crate records yield a reminder, and what the pause, resume and
 * quit handlers leave scheduled. The first two tests feed balances or server buckets into the
 * managers and ask each record directly for its notification data. The last one goes through the
 * application callbacks and compares the list in memory with the JSON file written beside it. Time
 * comes from the fixture's clock, so delays and fire times can be worked out exactly or to within
 * a second.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "entry/notifications/desktop_notifications.h"
#include "entry/notifications/game_notifications.h"
#include "entry_fixture.h"
#include "meta/ads/ads_feature.h"
#include "meta/build/build_manager.h"
#include "meta/counters/counters_manager.h"
#include "meta/crates/crate_records.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_data.h"
#include "meta/currencies/currency_records.h"
#include "meta/notifications/notification_records.h"
#include "meta/shop/shop_feature.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::entry {
namespace {

using meta::Record;

// The reminders of fuel and of the free crate over the live balances, counters and shop, and the glue that
// leaves them in the data folder's file when the game goes to the background.
class NotificationsTest : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        auto map = Record<meta::CurrencyMap>("CurrencyMap");
        map->_softCurrencyReference = app::DBItemReference("Coins");
        map->_hardCurrencyReference = app::DBItemReference("Gems");
        map->_energyCurrencyReference = app::DBItemReference("Fuel");
        map->_scrapCurrencyReference = app::DBItemReference("Scrap");
        auto fuel = Record<meta::EnergyNotificationInfo>("FuelRefilled");
        fuel->_channelReference = app::DBItemReference("Reminders");
        // This record and the next name the same crate, one for the time before it can be taken
        // and one for the time after, so at most one of them should yield at a given moment.
        auto ready = Record<meta::FreeCrateNotificationInfo>("FreeCrateReady");
        ready->_channelReference = app::DBItemReference("Reminders");
        ready->_crateReference = app::DBItemReference("WoodenCrate");
        auto waiting = Record<meta::ClaimFreeCrateNotificationInfo>("FreeCrateWaiting");
        waiting->_channelReference = app::DBItemReference("Reminders");
        waiting->_crateReference = app::DBItemReference("WoodenCrate");
        UseRecords({map, Record<meta::CrateInfo>("WoodenCrate"), Record<meta::NotificationChannelInfo>("Reminders"),
                    fuel, ready, waiting});
        // Texts are stored under the record's id, an at sign and the field. Titles and texts are
        // given just where a test reads them back.
        app::DBText::SetText("Reminders@Title", "Reminders");
        app::DBText::SetText("FreeCrateWaiting@Title", "Free crate");
        app::DBText::SetText("FreeCrateWaiting@Text", "Open it");
        dbReady = true;
        BootFeatures({std::make_shared<meta::MetaCountersFeature>(), std::make_shared<meta::BuildFeature>(),
                      std::make_shared<meta::AdsFeature>(), std::make_shared<meta::ShopFeature>(),
                      std::make_shared<NotificationsFeature>()});
    }
    // The bucket "meta" as a login gives it.
    void Load(nlohmann::json items) {
        auto hash =
            foundation::Hash::FromString(nlohmann::json{{"meta", {{"data", std::move(items)}, {"all", true}}}}.dump());
        // The buckets take the data first; the observer job then carries it to the managers. That
        // job may need several frames, so it is pumped to its end before a test reads anything.
        server::ServerRuntimeMetaUtils::LoadBuckets(hash);
        auto job = server::DataObserverUtils::CreateReloadObserversJob(hash, true);
        foundation::AsyncJobUtils::Start(job, nullptr);
        ASSERT_TRUE(Pump([&] { return job->done(); }));
        job->Dispose();
    }
    // The free wooden crate behind a counter that ticks `cooldown` seconds from now, and one whose counter
    // the counters lack.
    void LoadCrates(int cooldown) {
        // The price takes 1 from the named counter. With the counter at 0 the crate cannot be had
        // yet, and once the counter has ticked to its maximum of 1 it can.
        auto crate = [](const std::string& key, const std::string& counter) {
            return nlohmann::json{
                {"key", key},
                {"type", "CrateProduct"},
                {"category", "Packs"},
                {"info", counter == "gift" ? "WoodenCrate" : "Other"},
                {"consume", {{"items", {{{"type", "periodicCounterValuePrice"}, {"target", counter}, {"value", 1}}}}}}};
        };
        // The counter starts empty with its reset time at the current clock, so a cooldown of 600
        // puts the tick 600 seconds ahead and a cooldown of 0 makes it due at once.
        Load({{{"key", "gift"},
               {"type", "PeriodicCounter"},
               {"value", 0},
               {"maxValue", 1},
               {"resetAt", clock->utcNow().ToRoundTripString()},
               {"cooldown", cooldown}},
              crate("free", "gift")});
    }
    // Sets the balance straight in the manager with no server involved. The fill starts now at 300
    // seconds a unit, so 2 of 10 needs (10 - 2) * 300 = 2400 seconds to be full.
    void SetFuel(float value, int32_t max) {
        auto data = std::make_shared<meta::FillableCurrencyData>();
        data->baseFillValue = value;
        data->maxValue = max;
        data->fillRate = 300;
        data->baseFillDate = clock->utcNow();
        auto currencies = Get<meta::CurrenciesManager>();
        currencies->SetCurrency(app::DBList::GetItem<meta::CurrencyInfo>("Fuel").get(), data);
    }
    // Asks one record for its notification and turns a refusal into nullopt. A refusing record
    // must also leave the id unset, so a caller never sees half-filled data.
    static std::optional<meta::NotificationData> Yield(const std::string& record) {
        meta::NotificationData data;
        if (!app::DBList::GetItem<meta::NotificationInfo>(record)->CreateNotification(data)) {
            EXPECT_TRUE(data.id.empty()) << record << " leaves its data empty";
            return std::nullopt;
        }
        return data;
    }
};

TEST_F(NotificationsTest, FuelIsRemindedOnlyWhenLowAndStillRefilling) {
    EXPECT_FALSE(Yield("FuelRefilled")) << "no balance from the server yet";
    struct Case {
        float value;
        int32_t max;
        bool yields;
        // With a maximum of 10, a balance of 3 is no longer low enough while 2 is. The last case
        // has the same 2 units but is already full, so there is no refill to announce.
        float seconds;
    } cases[] = {{3, 10, false, 0}, {2, 10, true, 8 * 300}, {0, 10, true, 10 * 300}, {2, 2, false, 0}};
    for (const Case& c : cases) {
        SetFuel(c.value, c.max);
        auto data = Yield("FuelRefilled");
        // This has to be an assertion that stops the test, since the lines below read the
        // optional's content.
        ASSERT_EQ(data.has_value(), c.yields) << c.value << "/" << c.max;
        if (!data) continue;
        EXPECT_NEAR(data->seconds, c.seconds, 1);
        EXPECT_EQ(data->id, "FuelRefilled");
        EXPECT_EQ(data->channelId, "Reminders");
    }
}

TEST_F(NotificationsTest, TheFreeCrateIsRemindedAtTheEndOfItsCooldownElseAsWaitingToBeTaken) {
    // Before any bucket is loaded there is no crate product to find, and both records must refuse
    // instead of failing.
    EXPECT_FALSE(Yield("FreeCrateReady"));
    EXPECT_FALSE(Yield("FreeCrateWaiting"));
    LoadCrates(600);
    auto ready = Yield("FreeCrateReady");
    ASSERT_TRUE(ready);
    EXPECT_NEAR(ready->seconds, 600, 1);
    EXPECT_FALSE(Yield("FreeCrateWaiting"));

    // One step more than the 600 second cooldown, so the counter has ticked whichever side of the
    // boundary the comparison falls on. From then on the two records swap roles.
    for (int second = 0; second < 601; ++second) Frame(1);
    EXPECT_FALSE(Yield("FreeCrateReady"));
    auto waiting = Yield("FreeCrateWaiting");
    ASSERT_TRUE(waiting);
    // No cooldown is left to count down, so the delay is a fixed 30 seconds after leaving, the
    // same 30 the pause test adds to the clock.
    EXPECT_EQ(waiting->seconds, 30);
    EXPECT_EQ(waiting->title, "Free crate");
    EXPECT_EQ(waiting->text, "Open it");

    // The crate is the right one but its price names a counter that was never loaded, so neither
    // the remaining time nor the readiness can be worked out.
    Load({{{"key", "free"},
           {"type", "CrateProduct"},
           {"category", "Packs"},
           {"info", "WoodenCrate"},
           {"consume", {{"items", {{{"type", "periodicCounterValuePrice"}, {"target", "gone"}, {"value", 1}}}}}}}});
    EXPECT_FALSE(Yield("FreeCrateReady")) << "its counter is missing";
    EXPECT_FALSE(Yield("FreeCrateWaiting"));
}

TEST_F(NotificationsTest, PausingLeavesOneNotificationPerRecordInTheFileAndComingBackTakesThemAway) {
    // The channel is registered during boot, before any pause, and takes its name from the title
    // text set above.
    const auto& channels = DesktopNotifications::channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "Reminders");
    EXPECT_EQ(channels[0].name, "Reminders");
    // A cooldown of 0 lets the counter tick in the next frame. The crate is then waiting, its
    // cooldown reminder refuses and fuel has no balance, which leaves exactly one notification.
    LoadCrates(0);
    Frame();
    auto glue = Get<NotificationInitializer>();
    for (int pause = 0; pause < 2; ++pause) glue->OnApplicationPause(true);
    ASSERT_EQ(DesktopNotifications::scheduled().size(), 1u) << "the second pause replaced the first's";
    const auto& waiting = DesktopNotifications::scheduled()[0];
    // The numeric id is the hash of the record's id, so it is the same on each pause.
    EXPECT_EQ(waiting.id, server::CommonMetaUtils::GetStringHashCode("FreeCrateWaiting"));
    EXPECT_EQ(waiting.smallIcon, "ic_stat_notify_small");
    // No frame runs between the pause and this line, so the clock stands still and the fire time
    // can be compared exactly.
    EXPECT_EQ(waiting.fireTime, clock->now().AddSeconds(30));
    auto file = nlohmann::json::parse(ReadFile(DesktopNotifications::fileName));
    ASSERT_EQ(file["notifications"].size(), 1u);
    EXPECT_EQ(file["notifications"][0]["fireTime"], clock->now().AddSeconds(30).ToRoundTripString());
    EXPECT_EQ(file["notifications"][0]["text"], "Open it");

    // Coming back must empty both the list and the file; the file itself stays and remains valid
    // JSON.
    glue->OnApplicationPause(false);
    EXPECT_TRUE(DesktopNotifications::scheduled().empty());
    EXPECT_TRUE(nlohmann::json::parse(ReadFile(DesktopNotifications::fileName))["notifications"].empty());

    // Quitting schedules as a pause does, so a game closed without a pause before it still leaves
    // its reminder.
    glue->OnApplicationQuit();
    EXPECT_EQ(DesktopNotifications::scheduled().size(), 1u);
    node->Deconstruct();
    node = nullptr;
    // A manager made by hand has not been through Construct, and using it then raises a fault
    // instead of quietly doing nothing.
    EXPECT_THROW(GameNotificationsManager().CancelAllNotifications(), engine::Fault) << "before its construct";
}

}  // namespace
}  // namespace mv8k::entry
