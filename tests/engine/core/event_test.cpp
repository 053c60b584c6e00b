/*
 * Checks which handlers an event calls when subscriptions start or end during a call, and that a
 * subscription and its event may be destroyed in either order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(Event, DeliversOverASnapshotAndSkipsHandlersRemovedOnTheWay) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    Subscription first = event.Subscribe([&](int value) {
        calls.push_back("first " + std::to_string(value));
        second.End();  // removed before its turn: not called
        if (!late.isActive()) late = event.Subscribe([&](int) { calls.push_back("late"); });  // from the next time
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    // "late" joins during this call and so misses it; "second" was in the list but ended before
    // its turn.
    event(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
}

TEST(Event, ASubscriptionEndsWithItsOwnerAndOutlivesTheEvent) {
    Subscription kept;
    int calls = 0;
    {
        Event<> event;
        {
            // Leaving the scope ends this subscription, so only the first of the two event calls
            // counts.
            Subscription scoped = event.Subscribe([&] { ++calls; });
            event();
        }
        event();
        kept = event.Subscribe([&] { ++calls; });
        EXPECT_EQ(event.size(), 1u);
    }
    EXPECT_FALSE(kept.isActive());  // the event went first; ending the subscription later is harmless
    kept.End();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace mv8k::engine
