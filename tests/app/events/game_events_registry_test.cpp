#include "app/events/game_events_registry.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/events/ui_code_game_event_data.h"
#include "engine/core/object_store.h"

namespace mv8k::app {
namespace {

struct PingGameEventData : IGameEventData {
    int value = 0;
};
struct PongGameEventData : IGameEventData {
    int value = 0;
};

using Log = std::vector<std::string>;

// A handler of both test events that writes "name:value" for each event it receives.
struct Probe : IGameEventHandler<PingGameEventData>, IGameEventHandler<PongGameEventData> {
    Probe(Log& log, std::string name) : log(&log), name(std::move(name)) {}
    void HandleEvent(const PingGameEventData& e) override {
        log->push_back(name + ":" + std::to_string(e.value));
        if (onPing) onPing(e);
    }
    void HandleEvent(const PongGameEventData& e) override { log->push_back(name + "/pong:" + std::to_string(e.value)); }

    Log* log;
    std::string name;
    std::function<void(const PingGameEventData&)> onPing;
};

class GameEventsRegistryTest : public testing::Test {
protected:
    void SetUp() override { GameEventsRegistry::Reset(); }
    void TearDown() override { GameEventsRegistry::Reset(); }

    static void Ping(int value) { GameEventsRegistry::Invoke(PingGameEventData{.value = value}); }

    Log log;
    Probe h{log, "H"};
    Probe g{log, "G"};
};

TEST_F(GameEventsRegistryTest, DeliversToSubscribersOfExactlyTheTypeInSubscriptionOrder) {
    GameEventsRegistry::Subscribe<PingGameEventData>(h);
    GameEventsRegistry::Subscribe<PingGameEventData>(g);
    GameEventsRegistry::Subscribe<PingGameEventData>(h);
    GameEventsRegistry::Subscribe<PongGameEventData>(g);
    Ping(1);
    EXPECT_EQ(log, (Log{"H:1", "G:1", "H:1"}));

    log.clear();
    GameEventsRegistry::Unsubscribe<PingGameEventData>(h);
    Probe copyOfG = g;  // equal, but another object
    GameEventsRegistry::Unsubscribe<PingGameEventData>(copyOfG);
    Ping(2);
    GameEventsRegistry::Invoke(PongGameEventData{.value = 3});
    EXPECT_EQ(log, (Log{"G:2", "H:2", "G/pong:3"}));
}

TEST_F(GameEventsRegistryTest, DeliveryWalksASnapshotAndNestedDeliveriesCompleteFirst) {
    Probe late{log, "L"};
    bool nested = false;
    h.onPing = [&](const PingGameEventData& e) {
        if (e.value != 1) return;
        GameEventsRegistry::Unsubscribe<PingGameEventData>(g);
        GameEventsRegistry::Subscribe<PingGameEventData>(late);
        GameEventsRegistry::Invoke(PongGameEventData{.value = 10});
    };
    g.onPing = [&](const PingGameEventData&) {
        if (nested) return;
        nested = true;
        Ping(20);  // reaches the subscribers of this moment: H and L, not G any more
    };
    GameEventsRegistry::Subscribe<PingGameEventData>(h);
    GameEventsRegistry::Subscribe<PingGameEventData>(g);
    GameEventsRegistry::Subscribe<PongGameEventData>(g);

    Ping(1);
    EXPECT_EQ(log, (Log{"H:1", "G/pong:10", "G:1", "H:20", "L:20"}));
    log.clear();
    Ping(2);
    EXPECT_EQ(log, (Log{"H:2", "L:2"}));
}

TEST_F(GameEventsRegistryTest, ThrowingSubscriberEndsOnlyThatDelivery) {
    h.onPing = [](const PingGameEventData& e) {
        if (e.value == 1) throw std::runtime_error("handler fault");
    };
    GameEventsRegistry::Subscribe<PingGameEventData>(h);
    GameEventsRegistry::Subscribe<PingGameEventData>(g);
    EXPECT_THROW(Ping(1), std::runtime_error);
    Ping(2);
    EXPECT_EQ(log, (Log{"H:1", "H:2", "G:2"}));
}

TEST_F(GameEventsRegistryTest, DestroyedHandlersAreNeverCalled) {
    auto doomed = std::make_unique<Probe>(log, "D");
    h.onPing = [&](const PingGameEventData& e) {
        if (e.value == 1) doomed.reset();
    };
    GameEventsRegistry::Subscribe<PingGameEventData>(h);
    GameEventsRegistry::Subscribe<PingGameEventData>(*doomed);
    GameEventsRegistry::Subscribe<PingGameEventData>(g);
    Ping(1);
    // A new handler at the old address is another handler: nothing stale is removed or called for it.
    Probe other(log, "O");
    GameEventsRegistry::Unsubscribe<PingGameEventData>(other);
    Ping(2);
    EXPECT_EQ(log, (Log{"H:1", "G:1", "H:2", "G:2"}));
}

struct Listener : std::enable_shared_from_this<Listener> {
    explicit Listener(Log& log, std::string name = "") : log(&log), name(std::move(name)) {}
    void OnPing(PingGameEventData e) { log->push_back(name + "ping:" + std::to_string(e.value)); }
    void OnPingToo(PingGameEventData e) { log->push_back(name + "too:" + std::to_string(e.value)); }
    Log* log;
    std::string name;
};

TEST_F(GameEventsRegistryTest, EqualListenersAreOneListenerAndDifferentOnesStayApart) {
    auto a = std::make_shared<Listener>(log, "a.");
    auto b = std::make_shared<Listener>(log, "b.");
    GameEventsRegistry::Subscribe(*a, &Listener::OnPing);
    GameEventsRegistry::Subscribe(*a, &Listener::OnPing);
    GameEventsRegistry::Subscribe(*a, &Listener::OnPingToo);
    GameEventsRegistry::Subscribe(*b, &Listener::OnPing);
    Ping(1);
    EXPECT_EQ(log, (Log{"a.ping:1", "a.ping:1", "a.too:1", "b.ping:1"}));

    log.clear();
    GameEventsRegistry::Unsubscribe(*a, &Listener::OnPing);
    GameEventsRegistry::Unsubscribe(*b, &Listener::OnPingToo);  // never subscribed: nothing changes
    Ping(2);
    EXPECT_EQ(log, (Log{"a.ping:2", "a.too:2", "b.ping:2"}));

    log.clear();
    b.reset();  // its subscription stays but is never called
    GameEventsRegistry::Unsubscribe(*a, &Listener::OnPing);
    GameEventsRegistry::Unsubscribe(*a, &Listener::OnPingToo);
    Ping(3);
    EXPECT_TRUE(log.empty());
}

struct Rider : engine::EngineObject {
    int pings = 0;
    void OnPing(const PingGameEventData&) { ++pings; }
};

Log functionLog;
void OnPingFunction(PingGameEventData e) {
    functionLog.push_back("f:" + std::to_string(e.value));
}

TEST_F(GameEventsRegistryTest, ListenersOfEngineObjectsAndPlainFunctions) {
    engine::ObjectStore::Reset();
    auto& rider = engine::ObjectStore::Instance().New<Rider>();
    GameEventsRegistry::Subscribe(rider, &Rider::OnPing);
    GameEventsRegistry::Subscribe(&OnPingFunction);
    Ping(1);
    EXPECT_EQ(rider.pings, 1);

    engine::ObjectStore::Instance().DestroyImmediate(rider);
    GameEventsRegistry::Unsubscribe(&OnPingFunction);
    Ping(2);
    EXPECT_EQ(rider.pings, 1);
    EXPECT_EQ(functionLog, Log{"f:1"});
    engine::ObjectStore::Reset();

    Listener unowned(log);
    EXPECT_THROW(GameEventsRegistry::Subscribe(unowned, &Listener::OnPing), engine::Fault);
}

TEST_F(GameEventsRegistryTest, TypesAreNumberedOnFirstUseAndNotByAUselessUnsubscribe) {
    struct AGameEventData : IGameEventData {};
    struct BGameEventData : IGameEventData {};
    struct CGameEventData : IGameEventData {};
    struct Quiet : std::enable_shared_from_this<Quiet> {
        void On(CGameEventData) {}
    };
    using Settings = GameEventsManager::GameEventSettings;

    GameEventsRegistry::Invoke(AGameEventData{});  // nobody listens: no error
    Probe unused(log, "U");
    auto quiet = std::make_shared<Quiet>();
    GameEventsRegistry::Unsubscribe(*quiet, &Quiet::On);
    EXPECT_FALSE(Settings::HasTypeIndex<CGameEventData>());
    GameEventsRegistry::Subscribe<PingGameEventData>(unused);
    GameEventsRegistry::Invoke(BGameEventData{});
    GameEventsRegistry::Invoke(AGameEventData{});
    EXPECT_EQ(Settings::GetTypeIndex<BGameEventData>(), Settings::GetTypeIndex<AGameEventData>() + 1);
    EXPECT_TRUE(log.empty());
}

TEST(UICodeGameEventDataTest, CodeIgnoresLetterCase) {
    const int32_t code = UICodeGameEventData::GetCodeFromString("HighlightMapTaskCounter");
    EXPECT_EQ(UICodeGameEventData::GetCodeFromString("highlightmaptaskcounter"), code);
    EXPECT_EQ(UICodeGameEventData::GetCodeFromString("HIGHLIGHTMAPTASKCOUNTER"), code);
    EXPECT_NE(UICodeGameEventData::GetCodeFromString("HighlightMapTaskCounters"), code);
    EXPECT_NE(UICodeGameEventData::GetCodeFromString(""), code);
}

}  // namespace
}  // namespace mv8k::app
