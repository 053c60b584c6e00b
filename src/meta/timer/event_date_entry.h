#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/delayed_events/timer_delayed_event.h"
#include "app/timing/sync_timer.h"
#include "engine/core/time/date_time.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::meta {

struct EventDateRange {
    engine::DateTime startedAt;
    engine::DateTime finishedAt;
};

// One dated countdown of a feature. Nothing here raises `changed`: the owner marks itself changed.
class EventDateEntry : public server::EntryBase {
public:
    std::shared_ptr<const app::ISyncTimer> timer;
    std::function<void()> eventHandler;  // called when the entry's delayed event fires

    const EventDateRange& date() const { return _date; }
    bool hasDate() const { return _hasDate; }
    // Seconds to the end; 0 without a date or once the end has come.
    float timeLeft() const;
    // 1 at the start falling to 0 at the end; 0 without a date.
    float timeLeftProgress() const;
    bool isDone() const { return _hasDate && timeLeft() <= 0; }

    // Drops timer, handler and date.
    void Reset();
    // Drops the date only.
    void Clear();
    void SetDate(std::optional<EventDateRange> range);
    // From the timer's now to the end; needs a timer.
    void SetDate(std::optional<engine::DateTime> finishedAt);
    // A pooled event at the end that calls `eventHandler`; false and null without a date. Needs a timer.
    bool CreateDelayedEvent(std::shared_ptr<app::TimerDelayedEvent>& delayedEvent) const;

private:
    void CheckTimer() const;

    EventDateRange _date;
    bool _hasDate = false;
};

}  // namespace mv8k::meta
