/*
 * Works out a periodic counter's value and next refill from its stored reset and the clock,
 * without writing anything back. GetValue is the base: IsFull compares its result with the
 * maximum, and GetNextTickDate asks IsFull before it uses the time left.
 */
#include "meta/counters/counter_controllers.h"

#include <algorithm>

#include "app/timing/sync_timer_utils.h"

namespace mv8k::meta {

float PeriodicCounterController::Utils::GetElapsed(const app::ISyncTimer& timer, const PeriodicCounterData& data) {
    return app::SyncTimerUtils::GetElapsedSeconds(timer, data.baseFillDate);
}

int32_t PeriodicCounterController::Utils::GetValue(const app::ISyncTimer& timer, const PeriodicCounterData& data) {
    // A stored value at or above the maximum reads as it is.
    if (data.baseFillValue >= data.maxValue) return data.baseFillValue;
    // With a stored 2, a maximum of 5 and a period of 60, second 59 adds 0 and reads 2, while
    // second 60 adds 3 and reads 5. The 64-bit difference keeps a strongly negative stored value
    // from overflowing.
    const int64_t refill =
        GetElapsed(timer, data) >= data.periodLength ? int64_t{data.maxValue} - data.baseFillValue : 0;
    const int64_t value = std::min<int64_t>(int64_t{data.baseFillValue} + refill, data.maxValue);
    return static_cast<int32_t>(std::max<int64_t>(value, 0));
}

bool PeriodicCounterController::Utils::IsFull(const app::ISyncTimer& timer, const PeriodicCounterData& data) {
    return GetValue(timer, data) >= data.maxValue;
}

float PeriodicCounterController::Utils::GetNextTickTimeLeft(const app::ISyncTimer& timer,
                                                            const PeriodicCounterData& data) {
    if (data.periodLength <= 0) return 0;
    return data.periodLength - GetElapsed(timer, data);
}

engine::DateTime PeriodicCounterController::GetNextTickDate(const PeriodicCounterData& data) {
    const engine::DateTime now = timer->now();
    // Past the refill the time left is negative, 60 - 70 = -10, so a full counter must return here
    // first.
    if (Utils::IsFull(*timer, data)) return now;
    return now.AddSeconds(Utils::GetNextTickTimeLeft(*timer, data));
}

}  // namespace mv8k::meta
