#pragma once

#include <cstdint>

#include "app/timing/sync_timer.h"

namespace mv8k::app::SyncTimerUtils {

// Seconds from `from` to the timer's now; negative when `from` is later.
float GetElapsedSeconds(const ISyncTimer& timer, engine::DateTime from);
// Seconds from the timer's now to `to`; 0 once `to` has come.
float GetLeftSeconds(const ISyncTimer& timer, engine::DateTime to);

double TicksToSeconds(int64_t ticks);
// Truncated toward zero; NaN gives 0 and times beyond the tick range the nearest end of it.
int64_t SecondsToTicks(double seconds);

}  // namespace mv8k::app::SyncTimerUtils
