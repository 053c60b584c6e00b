/*
 * Provides events that come due at a set date-time, recycled through a process-wide pool. A caller
 * takes one with Get, fills in clock, time and action, and adds it to a container; the controller
 * then polls, invokes and disposes it.
 */
#include "app/delayed_events/timer_delayed_event.h"

#include "app/timing/sync_timer_utils.h"
#include "engine/core/fault.h"
#include "engine/core/process_wide.h"
#include "foundation/pools/object_pool.h"

namespace mv8k::app {

namespace {
using TimerEventObjectPool = foundation::ObjectPool<TimerDelayedEvent>;

struct PooledTimerEvents : engine::ProcessWide<PooledTimerEvents> {
    TimerEventObjectPool pool{TimerEventObjectPool::Action(),
                              [](TimerDelayedEvent& delayedEvent) { delayedEvent.Reset(); }};
};

TimerEventObjectPool& EventPool() {
    return PooledTimerEvents::Instance().pool;
}
}  // namespace

std::shared_ptr<TimerDelayedEvent> TimerDelayedEvent::Get() {
    auto delayedEvent = EventPool().Get();
    // Set on every Get, because Reset clears it.
    delayedEvent->_isFromPool = true;
    return delayedEvent;
}

void TimerDelayedEvent::Release(std::shared_ptr<TimerDelayedEvent> delayedEvent) {
    EventPool().Release(std::move(delayedEvent));
}

void TimerDelayedEvent::ResetPool() {
    PooledTimerEvents::Reset();
}

bool TimerDelayedEvent::isReady() const {
    engine::Check(syncTimer != nullptr, "TimerDelayedEvent has no clock");
    return syncTimer->now() >= eventAt;
}

void TimerDelayedEvent::InvokeEvent() {
    if (eventAction) eventAction();
}

void TimerDelayedEvent::Dispose() {
    // Reset clears the flag on release, so a second Dispose only resets until the object is taken
    // again. Holders should drop their pointer after disposing.
    if (_isFromPool)
        Release(shared_from_this());
    else
        Reset();
}

void TimerDelayedEvent::Reset() {
    eventAt = engine::DateTime::MinValue();
    syncTimer = nullptr;
    // Also frees whatever the action captured.
    eventAction = nullptr;
    _isFromPool = false;
}

float TimerDelayedEvent::timeLeft() const {
    engine::Check(syncTimer != nullptr, "TimerDelayedEvent has no clock");
    return SyncTimerUtils::GetLeftSeconds(*syncTimer, eventAt);
}

}  // namespace mv8k::app
