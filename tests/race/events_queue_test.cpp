// Events from physics steps wait for the next frame and go out in the order they came.
#include "engine/core/event.h"
#include "race_fixture.h"

namespace mv8k::race {
namespace {

using RaceEventsQueueTest = testing_race::RaceTest;

// The handlers are plain functions without state of their own, so they write to this one list. It
// outlives a single test, which is why tests that read it clear it first.
std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}
void OnFinish(RaceFinishEnterGameEventData) {
    Seen().push_back("finish");
}
void OnCrash(RaceCrashGameEventData) {
    Seen().push_back("crash");
}

TEST_F(RaceEventsQueueTest, RaisesQueuedEventsInOrderInTheNextUpdateOnly) {
    Seen().clear();
    engine::Subscription finish = app::GameEventsRegistry::Subscribe(&OnFinish);
    engine::Subscription crash = app::GameEventsRegistry::Subscribe(&OnCrash);
    // The queue stands alone here and Update() is called by hand, so the test decides when a frame
    // happens.
    RaceEventsQueueManager queue;
    queue.AddGameEvent(RaceFinishEnterGameEventData{});
    queue.AddGameEvent(RaceCrashGameEventData{});
    EXPECT_TRUE(Seen().empty());
    queue.Update();
    EXPECT_EQ(Seen(), (std::vector<std::string>{"finish", "crash"}));
    // A second update must find nothing left, or each event would be raised again every frame.
    queue.Update();
    EXPECT_EQ(Seen().size(), 2u);
}

struct CountedEvent : app::IGameEventData {
    int value = 0;
};
// Set before Update() and valid only as long as the test's local queue, since Requeue adds to it
// from inside the update.
RaceEventsQueueManager* requeueTarget = nullptr;
void Requeue(CountedEvent event) {
    Seen().push_back(std::to_string(event.value));
    // Value 1 queues 2, 2 queues 3, and 3 stops the chain. Without the limit the update would
    // never run dry. The empty braces initialize the base struct.
    if (event.value < 3) requeueTarget->AddGameEvent(CountedEvent{{}, event.value + 1});
}

TEST_F(RaceEventsQueueTest, EventsQueuedByAHandlerGoOutInTheSameUpdate) {
    Seen().clear();
    RaceEventsQueueManager queue;
    requeueTarget = &queue;
    engine::Subscription requeue = app::GameEventsRegistry::Subscribe(&Requeue);
    queue.AddGameEvent(CountedEvent{{}, 1});
    queue.Update();
    EXPECT_EQ(Seen(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(queue.queuedCount(), 0u);
}

TEST_F(RaceEventsQueueTest, ALauncherBackInItsPoolHoldsTheDefaultEvent) {
    auto launcher = GameEventLauncher<RaceCheckpointEnterGameEventData>::GetFromPool();
    auto& point = engine::SceneObject::Create("Checkpoint");
    // Filled in so that the last check can tell a reset launcher from one that kept its old data.
    launcher->gameEventData.checkpoint = &point.transform();
    launcher->Dispose();
    auto again = GameEventLauncher<RaceCheckpointEnterGameEventData>::GetFromPool();
    EXPECT_EQ(again, launcher) << "pooled, so queuing allocates nothing";
    EXPECT_FALSE(again->gameEventData.checkpoint.isAssigned());
}

}  // namespace
}  // namespace mv8k::race
