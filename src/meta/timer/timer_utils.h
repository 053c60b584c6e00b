#pragma once

#include "app/timing/sync_timer.h"
#include "engine/core/time/date_time.h"

namespace mv8k::meta::TimerUtils {

// Seconds from start to finish; negative for a reversed range.
float GetDuration(engine::DateTime startedAt, engine::DateTime finishedAt);
// The share of the range still left, 1 at the start and 0 at the end; 0 for an empty or reversed range.
float GetTimeLeftProgress(const app::ISyncTimer& timer, engine::DateTime startedAt, engine::DateTime finishedAt);

}  // namespace mv8k::meta::TimerUtils
