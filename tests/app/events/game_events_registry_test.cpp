/*
 * Pins down how the static events registry delivers: to those subscribed for exactly the event's
 * type, in the order of subscription, over a snapshot taken when Invoke begins. A nested Invoke
 * completes before the outer one goes on. Subscription objects decide how long delivery lasts, so
 * tests hold them in variables and end them by End, by leaving a scope or by resetting the
 * registry. Handlers write into a log whose sequence is then compared. The registry is shared by
 * the whole process, so the fixture resets it before and after each test.
 */
#include "app/events/game_events_registry.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/events/ui_code_game_event_data.h"
#include "engine/core/event.h"
#include "engine/core/object_store.h"

namespace mv8k::app {
namespace {

struct PingGameEventData : IGameEventData {
    int value = 0;
};
// Has the same shape as the ping event but no relation to it, so delivery by anything looser than
// the exact type would show in the log.
struct PongGameEventData : IGameEventData {
    int value = 0;
};

using Log = std::vector<std::string>;

// A handler of both test events that writes "name:value" for each event it receives.
struct Probe : IGameEventHandler<PingGameEventData>, IGameEventHandler<PongGameEventData> {
    Probe(Log& log, std::string name) : log(&log), name(std::move(name)) {}
    void HandleEvent(const PingGameEventData& e) override {
        log->push_back(name + ":" + std::to_string(e.value));
        // Runs after the entry is written, so whatever a nested delivery logs comes behind the
        // entry of the event that caused it.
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

    // Declared before the probes that point to it, so it is destroyed after them.
    Log log;
    Probe h{log, "H"};
    Probe g{log, "G"};
};

TEST_F(GameEventsRegistryTest, DeliversToSubscribersOfExactlyTheTypeInSubscriptionOrder) {
    engine::Subscription first = GameEventsRegistry::Subscribe<PingGameEventData>(h);
    engine::Subscription second = GameEventsRegistry::Subscribe<PingGameEventData>(g);
    engine::Subscription third = GameEventsRegistry::Subscribe<PingGameEventData>(h);
    engine::Subscription pong = GameEventsRegistry::Subscribe<PongGameEventData>(g);
    Ping(1);
    // H is subscribed twice with G in between. Each subscription delivers by itself and in its own
    // place, so H appears at both ends.
    EXPECT_EQ(log, (Log{"H:1", "G:1", "H:1"}));

    log.clear();
    first.End();  // each subscription ends alone, the same handler's later one stays
    Ping(2);
    GameEventsRegistry::Invoke(PongGameEventData{.value = 3});
    EXPECT_EQ(log, (Log{"G:2", "H:2", "G/pong:3"}));

    log.clear();
    {
        // The new object now owns G's subscription, and leaving this block ends it: G receives 4
        // but not 5.
        engine::Subscription moved = std::move(second);
        first.End();  // a second end, and the end of a moved-from one, change nothing
        second.End();
        Ping(4);
    }
    Ping(5);
    EXPECT_EQ(log, (Log{"G:4", "H:4", "H:5"}));
}

TEST_F(GameEventsRegistryTest, DeliveryWalksASnapshotAndNestedDeliveriesCompleteFirst) {
    Probe late{log, "L"};
    engine::Subscriptions subscriptions;
    // Declared empty because the lambda below captures it by reference; it is filled only when G
    // subscribes.
    engine::Subscription ofG;
    bool nested = false;
    h.onPing = [&](const PingGameEventData& e) {
        // Acts on the value 1 alone. Without this the nested Ping(20) and the later Ping(2) would
        // each subscribe L once more.
        if (e.value != 1) return;
        ofG.End();
        subscriptions += GameEventsRegistry::Subscribe<PingGameEventData>(late);
        GameEventsRegistry::Invoke(PongGameEventData{.value = 10});
    };
    g.onPing = [&](const PingGameEventData&) {
        // G is no longer subscribed when 20 is sent, so the guard matters only if that rule
        // breaks: it keeps the failure from becoming endless recursion.
        if (nested) return;
        nested = true;
        Ping(20);  // reaches the subscribers of this moment: H and L, not G any more
    };
    subscriptions += GameEventsRegistry::Subscribe<PingGameEventData>(h);
    ofG = GameEventsRegistry::Subscribe<PingGameEventData>(g);
    subscriptions += GameEventsRegistry::Subscribe<PongGameEventData>(g);

    Ping(1);
    // H logs 1, ends G's ping subscription, adds L and sends the pong, which G logs before H
    // returns. G is still in the snapshot of the first ping, so it logs 1 and sends 20, which H
    // and L receive. L was not in that first snapshot and never sees 1.
    EXPECT_EQ(log, (Log{"H:1", "G/pong:10", "G:1", "H:20", "L:20"}));
    log.clear();
    Ping(2);
    EXPECT_EQ(log, (Log{"H:2", "L:2"}));
}

TEST_F(GameEventsRegistryTest, ThrowingSubscriberEndsOnlyThatDelivery) {
    h.onPing = [](const PingGameEventData& e) {
        if (e.value == 1) throw std::runtime_error("handler fault");
    };
    engine::Subscriptions subscriptions;
    subscriptions += GameEventsRegistry::Subscribe<PingGameEventData>(h);
    subscriptions += GameEventsRegistry::Subscribe<PingGameEventData>(g);
    // The exception reaches the caller of Invoke, and G, next in line, misses the 1. "H:1" is in
    // the log because the probe writes before it throws. The following delivery reaches both
    // again.
    EXPECT_THROW(Ping(1), std::runtime_error);
    Ping(2);
    EXPECT_EQ(log, (Log{"H:1", "H:2", "G:2"}));
}

TEST_F(GameEventsRegistryTest, DestroyedHandlersAreNeverCalled) {
    auto doomed = std::make_unique<Probe>(log, "D");
    h.onPing = [&](const PingGameEventData& e) {
        // Destroys D while the running delivery still has it ahead. D must be skipped, and G
        // behind it must still be reached.
        if (e.value == 1) doomed.reset();
    };
    engine::Subscriptions subscriptions;
    subscriptions += GameEventsRegistry::Subscribe<PingGameEventData>(h);
    engine::Subscription ofDoomed = GameEventsRegistry::Subscribe<PingGameEventData>(*doomed);
    subscriptions += GameEventsRegistry::Subscribe<PingGameEventData>(g);
    Ping(1);
    Probe other(log, "O");  // perhaps at the old address: another handler, never reached by the old subscription
    // Ending the subscription of a handler that is already gone leaves the others alone: H and G
    // both receive 2.
    ofDoomed.End();
    Ping(2);
    EXPECT_EQ(log, (Log{"H:1", "G:1", "H:2", "G:2"}));
}

// Listeners are subscribed by object and method, without a handler interface. Shared ownership
// lets the registry tell whether such an object still exists, so one that no shared pointer owns
// is refused.
struct Listener : std::enable_shared_from_this<Listener> {
    explicit Listener(Log& log, std::string name = "") : log(&log), name(std::move(name)) {}
    void OnPing(PingGameEventData e) { log->push_back(name + "ping:" + std::to_string(e.value)); }
    void OnPingToo(PingGameEventData e) { log->push_back(name + "too:" + std::to_string(e.value)); }
    Log* log;
    std::string name;
};

TEST_F(GameEventsRegistryTest, AListenerSubscribedTwiceIsCalledTwiceUntilItsSubscriptionsEnd) {
    auto a = std::make_shared<Listener>(log, "a.");
    auto b = std::make_shared<Listener>(log, "b.");
    engine::Subscription once = GameEventsRegistry::Subscribe(*a, &Listener::OnPing);
    engine::Subscription twice = GameEventsRegistry::Subscribe(*a, &Listener::OnPing);
    engine::Subscription too = GameEventsRegistry::Subscribe(*a, &Listener::OnPingToo);
    engine::Subscription ofB = GameEventsRegistry::Subscribe(*b, &Listener::OnPing);
    Ping(1);
    EXPECT_EQ(log, (Log{"a.ping:1", "a.ping:1", "a.too:1", "b.ping:1"}));

    log.clear();
    // Ends just one of two identical subscriptions, so OnPing is called once for the next event
    // instead of twice.
    once.End();
    Ping(2);
    EXPECT_EQ(log, (Log{"a.ping:2", "a.too:2", "b.ping:2"}));

    log.clear();
    // Subscribing does not keep the listener alive: this was its last owner. Had the subscription
    // held on to it, the log would contain "b.ping:3".
    b.reset();  // its subscription stays but is never called
    twice.End();
    too.End();
    Ping(3);
    EXPECT_TRUE(log.empty());
}

struct Rider : engine::EngineObject {
    int pings = 0;
    void OnPing(const PingGameEventData&) { ++pings; }
};

// A plain function has no object that could carry a log, so its entries go to this global one.
Log functionLog;
void OnPingFunction(PingGameEventData e) {
    functionLog.push_back("f:" + std::to_string(e.value));
}

TEST_F(GameEventsRegistryTest, ListenersOfEngineObjectsAndPlainFunctions) {
    engine::ObjectStore::Reset();
    auto& rider = engine::ObjectStore::Instance().New<Rider>();
    engine::Subscription ofRider = GameEventsRegistry::Subscribe(rider, &Rider::OnPing);
    engine::Subscription ofFunction = GameEventsRegistry::Subscribe(&OnPingFunction);
    Ping(1);
    EXPECT_EQ(rider.pings, 1);

    // The rider's subscription is not ended here. Destroying the object has to stop the calls by
    // itself, so the count stays at 1.
    engine::ObjectStore::Instance().DestroyImmediate(rider);
    ofFunction.End();
    Ping(2);
    EXPECT_EQ(rider.pings, 1);
    EXPECT_EQ(functionLog, Log{"f:1"});
    engine::ObjectStore::Reset();

    // Lives on the stack and has no shared owner, so its end could not be noticed; the registry
    // answers with a fault.
    Listener unowned(log);
    EXPECT_THROW((void)GameEventsRegistry::Subscribe(unowned, &Listener::OnPing), engine::Fault);
}

TEST_F(GameEventsRegistryTest, TypesAreNumberedOnFirstUseAndSubscriptionsEndWithTheirBus) {
    struct AGameEventData : IGameEventData {};
    struct BGameEventData : IGameEventData {};
    using Settings = GameEventsManager::GameEventSettings;

    GameEventsRegistry::Invoke(AGameEventData{});  // nobody listens: no error
    Probe unused(log, "U");
    engine::Subscription subscription = GameEventsRegistry::Subscribe<PingGameEventData>(unused);
    GameEventsRegistry::Invoke(BGameEventData{});
    GameEventsRegistry::Invoke(AGameEventData{});
    // The second Invoke of the first type gives it no new number, so the type first used after it
    // is exactly one higher.
    EXPECT_EQ(Settings::GetTypeIndex<BGameEventData>(), Settings::GetTypeIndex<AGameEventData>() + 1);
    EXPECT_TRUE(log.empty());

    GameEventsRegistry::Reset();  // the old bus goes, and its subscriptions with it
    EXPECT_FALSE(subscription.isActive());
    // Ending a subscription whose bus is gone does nothing.
    subscription.End();
    engine::Subscription fresh = GameEventsRegistry::Subscribe<PingGameEventData>(unused);
    Ping(1);
    // A single entry shows that the old subscription did not come back to life with the new bus.
    EXPECT_EQ(log, Log{"U:1"});
}

TEST(UICodeGameEventDataTest, CodeIgnoresLetterCase) {
    const int32_t code = UICodeGameEventData::GetCodeFromString("HighlightMapTaskCounter");
    // Three spellings that differ only in case give one code, while a single added letter or an
    // empty string gives a different one.
    EXPECT_EQ(UICodeGameEventData::GetCodeFromString("highlightmaptaskcounter"), code);
    EXPECT_EQ(UICodeGameEventData::GetCodeFromString("HIGHLIGHTMAPTASKCOUNTER"), code);
    EXPECT_NE(UICodeGameEventData::GetCodeFromString("HighlightMapTaskCounters"), code);
    EXPECT_NE(UICodeGameEventData::GetCodeFromString(""), code);
}

}  // namespace
}  // namespace mv8k::app
