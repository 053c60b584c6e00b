#pragma once

#include <functional>
#include <memory>

#include "app/delayed_events/delayed_event.h"
#include "app/disposable.h"
#include "app/timing/sync_timer.h"
#include "engine/core/time/date_time.h"

namespace mv8k::app {

// Ready once its clock reaches `eventAt`. Take pooled ones with Get; disposing one gives it back.
class TimerDelayedEvent : public IDelayedEvent,
                          public IDisposable,
                          public std::enable_shared_from_this<TimerDelayedEvent> {
public:
    static std::shared_ptr<TimerDelayedEvent> Get();
    static void Release(std::shared_ptr<TimerDelayedEvent> delayedEvent);

    // At or after `eventAt` by the clock; a missing clock is a fault.
    bool isReady() const override;
    void InvokeEvent() override;
    void Dispose() override;
    // The minimum date-time, no clock, no action, not pooled.
    void Reset();
    // Seconds until `eventAt`; 0 once it has come.
    float timeLeft() const;

    std::shared_ptr<const ISyncTimer> syncTimer;
    engine::DateTime eventAt;
    std::function<void()> eventAction;

    // Forgets the pool.
    static void ResetPool();

private:
    bool _isFromPool = false;
};

}  // namespace mv8k::app
