/*
 * Holds a date range and measures it against a timer supplied by the owner. Reading without a
 * timer or date gives 0, whereas setting a bare end date or creating the delayed event demands a
 * timer. A date stays set after its end has passed, until it is cleared or replaced.
 */
#include "meta/timer/event_date_entry.h"

#include "app/timing/sync_timer_utils.h"
#include "engine/core/fault.h"
#include "meta/timer/timer_utils.h"

namespace mv8k::meta {

float EventDateEntry::timeLeft() const {
    if (!_hasDate || !timer) return 0;
    return app::SyncTimerUtils::GetLeftSeconds(*timer, _date.finishedAt);
}

float EventDateEntry::timeLeftProgress() const {
    if (!_hasDate || !timer) return 0;
    return TimerUtils::GetTimeLeftProgress(*timer, _date.startedAt, _date.finishedAt);
}

void EventDateEntry::Reset() {
    timer = nullptr;
    eventHandler = nullptr;
    Clear();
}

void EventDateEntry::Clear() {
    _date = {};
    _hasDate = false;
}

void EventDateEntry::SetDate(std::optional<EventDateRange> range) {
    if (!range) return Clear();
    _date = *range;
    _hasDate = true;
}

void EventDateEntry::SetDate(std::optional<engine::DateTime> finishedAt) {
    // The timer is required even when the argument is empty and the date is only cleared.
    CheckTimer();
    if (!finishedAt) return Clear();
    // Starting the range at now makes its progress begin at 1.
    _date = {timer->now(), *finishedAt};
    _hasDate = true;
}

bool EventDateEntry::CreateDelayedEvent(std::shared_ptr<app::TimerDelayedEvent>& delayedEvent) const {
    CheckTimer();
    // The output is nulled first, so a caller never keeps an earlier event when there is no date.
    delayedEvent = nullptr;
    if (!_hasDate) return false;
    delayedEvent = app::TimerDelayedEvent::Get();
    delayedEvent->syncTimer = timer;
    delayedEvent->eventAt = _date.finishedAt;
    delayedEvent->eventAction = eventHandler;
    return true;
}

void EventDateEntry::CheckTimer() const {
    engine::Check(timer != nullptr, "Timer required for event");
}

}  // namespace mv8k::meta
