/*
 * Drives the delayed event controller frame by frame against a timer that moves only when a test
 * changes it. The fixture constructs a node with the loop manager and the controller, then
 * registers one container. At makes events that write their name to the journal; a test adds them
 * to the container, moves the timer, calls Step and compares the journal. Whether an event is due
 * depends on this timer and not on the number of frames, but it fires only during a frame.
 */
#include "app/delayed_events/delayed_event_controller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/delayed_events/delayed_event_container.h"
#include "app/delayed_events/timer_delayed_event.h"
#include "app/features/app_node.h"
#include "app/features/asset_feature.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/fault.h"

namespace mv8k::app {
namespace {

using Journal = std::vector<std::string>;
using engine::DateTime;
using engine::TimeSpan;

struct FakeTimer : ISyncTimer {
    DateTime time = DateTime::Create(2026, 1, 1);
    DateTime now() const override { return time; }
};

struct MetaFeature : AssetFeature {
    // Created together with the feature, so tests can reach it at once, but it joins the node only
    // in OnConstruct.
    std::shared_ptr<DelayedEventController> controller = std::make_shared<DelayedEventController>();
    void OnConstruct() override {
        AddComponent(std::make_shared<EngineLoopManager>());
        AddComponent(controller);
    }
};

class DelayedEventControllerTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The feature goes in before Construct so that its components are part of the constructed
        // node. The container is registered last, when the controller is in place.
        node->AddFeature(feature);
        node->Construct();
        container = controller().RegisterEventContainer();
    }

    DelayedEventController& controller() { return *feature->controller; }
    std::shared_ptr<TimerDelayedEvent> At(TimeSpan offset, std::string name) {
        // The event comes from a pool that resets what it takes back, so timer, moment and action
        // must all be set here. The moment is fixed at this call: with an offset of 5 seconds the
        // event is due once the timer has moved on by 5 seconds.
        auto delayedEvent = TimerDelayedEvent::Get();
        delayedEvent->syncTimer = timer;
        delayedEvent->eventAt = timer->time + offset;
        delayedEvent->eventAction = [this, name] { journal.push_back(name); };
        return delayedEvent;
    }

    std::shared_ptr<AppNode> node = AppNode::CreateNode("Meta");
    std::shared_ptr<MetaFeature> feature = std::make_shared<MetaFeature>();
    std::shared_ptr<FakeTimer> timer = std::make_shared<FakeTimer>();
    std::shared_ptr<IDelayedEventContainer> container;
};

TEST_F(DelayedEventControllerTest, FiresReadyEventsOnceInAddOrderWhenTheClockReachesThem) {
    // The latest event is added first to show that the moment decides when an event fires, while
    // the order of adding ranks only those that fire in the same frame.
    container->AddEvent(At(TimeSpan::FromSeconds(10), "later"));
    container->AddEvent(At(TimeSpan::FromSeconds(5), "first"));
    container->AddEvent(At(TimeSpan::FromSeconds(5), "second"));
    Step();
    EXPECT_TRUE(journal.empty());

    // One unit short of five seconds: nothing may fire yet. Adding that unit makes the timer equal
    // to eventAt, which already counts as due.
    timer->time = timer->time + TimeSpan::FromSeconds(5) - TimeSpan(1);
    Step();
    EXPECT_TRUE(journal.empty());
    timer->time = timer->time + TimeSpan(1);  // exactly the moment
    // The second frame would reveal an event that fires twice.
    Step(2);
    EXPECT_EQ(journal, (Journal{"first", "second"}));

    timer->time = timer->time + TimeSpan::FromSeconds(5);
    Step(2);
    EXPECT_EQ(journal, (Journal{"first", "second", "later"}));
}

TEST_F(DelayedEventControllerTest, EventsAddedByAnActionWaitForTheNextFrame) {
    auto first = At({}, "first");
    first->eventAction = [this] {
        journal.push_back("first");
        // Already due when added, the event still waits, because the running pass does not take in
        // newcomers. Otherwise an action that keeps adding due events could hold up a frame
        // without end.
        container->AddEvent(At({}, "added"));
    };
    container->AddEvent(first);
    Step();
    EXPECT_EQ(journal, (Journal{"first"}));
    Step();
    EXPECT_EQ(journal, (Journal{"first", "added"}));
}

TEST_F(DelayedEventControllerTest, AFailingActionNeitherStopsTheOthersNorFiresAgain) {
    auto broken = At({}, "broken");
    broken->eventAction = [this] {
        journal.push_back("broken");
        throw std::runtime_error("broken action");
    };
    container->AddEvent(broken);
    container->AddEvent(At({}, "after"));
    Step(3);
    EXPECT_EQ(journal, (Journal{"broken", "after"}));
    // The exception is reported once and does not leave Step. Over three frames the broken event
    // is not tried again, and the event behind it still fires.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DelayedEventControllerTest, FiredAndClearedEventsGoBackToTheirPool) {
    // This pointer still refers to the event after it has gone back to the pool, which lets the
    // test see its fields reset and compare it with what Get hands out next.
    auto fired = At({}, "fired");
    container->AddEvent(fired);
    Step();
    EXPECT_EQ(fired->eventAction, nullptr);  // reset on its way back
    EXPECT_EQ(TimerDelayedEvent::Get(), fired);

    auto waiting = At(TimeSpan::FromHours(1), "waiting");
    container->AddEvent(waiting);
    // Events that never fired take the same way back as fired ones. The Step below shows that the
    // cleared event is no longer waiting.
    container->Clear();
    EXPECT_EQ(waiting->syncTimer, nullptr);
    EXPECT_EQ(TimerDelayedEvent::Get(), waiting);
    Step();
    EXPECT_EQ(journal, (Journal{"fired"}));
}

TEST_F(DelayedEventControllerTest, ContainersAreReusedWithTheirIdsGoingOn) {
    EXPECT_EQ(container->AddEvent(At(TimeSpan::FromHours(1), "a")), 0);
    EXPECT_EQ(container->AddEvent(At(TimeSpan::FromHours(1), "b")), 1);
    EXPECT_TRUE(container->RemoveEvent(0));
    EXPECT_FALSE(container->RemoveEvent(0));
    const auto* first = container.get();

    // Takes the caller's pointer by reference and sets it to null, so a released container cannot
    // be used through it by mistake.
    controller().UnregisterEventContainer(container);
    EXPECT_EQ(container, nullptr);
    EXPECT_EQ(controller().containerCount(), 0u);
    container = controller().RegisterEventContainer();
    EXPECT_EQ(container.get(), first);
    // The id is 2 although the container was released and registered anew. Since numbering goes
    // on, an id kept from the earlier use does not match an event of the later one.
    EXPECT_EQ(container->AddEvent(At({}, "c")), 2);
    EXPECT_EQ(static_cast<DelayedEventContainer&>(*container).events().size(), 1u);  // cleared on release
}

TEST_F(DelayedEventControllerTest, RefusesContainersOfAnotherKind) {
    // Implements only the interface, so the compiler accepts it and the controller has to refuse
    // it at run time.
    struct Foreign : IDelayedEventContainer {
        int32_t AddEvent(std::shared_ptr<IDelayedEvent>) override { return 0; }
        bool RemoveEvent(int32_t) override { return false; }
        void Clear() override {}
    };
    std::shared_ptr<IDelayedEventContainer> foreign = std::make_shared<Foreign>();
    EXPECT_THROW(controller().UnregisterEventContainer(foreign), engine::Fault);
}

TEST_F(DelayedEventControllerTest, TimeLeftCountsDownToZero) {
    // The event is never added to a container; timeLeft needs just its timer and its moment.
    auto delayedEvent = At(TimeSpan::FromSeconds(90), "x");
    EXPECT_FLOAT_EQ(delayedEvent->timeLeft(), 90.0f);
    timer->time = timer->time + TimeSpan::FromSeconds(100);
    // 100 seconds have passed of the 90, and the result stops at 0 instead of going to -10.
    EXPECT_FLOAT_EQ(delayedEvent->timeLeft(), 0.0f);
}

TEST_F(DelayedEventControllerTest, UpdatesOnlyWhileItsNodeIsConstructed) {
    container->AddEvent(At({}, "never"));
    // The event is due at once, but the node is deconstructed before the first frame, so no update
    // reaches it.
    node->Deconstruct();
    Step(2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace mv8k::app
