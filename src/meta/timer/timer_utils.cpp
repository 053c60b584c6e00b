/*
 * Turns date ranges into durations and remaining shares for countdown displays.
 */
#include "meta/timer/timer_utils.h"

#include <algorithm>

#include "app/timing/sync_timer_utils.h"

namespace mv8k::meta::TimerUtils {

float GetDuration(engine::DateTime startedAt, engine::DateTime finishedAt) {
    // The ticks are subtracted before narrowing to float, so precision is spent on the length and
    // not on the absolute dates.
    return static_cast<float>(app::SyncTimerUtils::TicksToSeconds(finishedAt.ticks - startedAt.ticks));
}

float GetTimeLeftProgress(const app::ISyncTimer& timer, engine::DateTime startedAt, engine::DateTime finishedAt) {
    const float duration = GetDuration(startedAt, finishedAt);
    if (duration == 0) return 0;
    const float left = app::SyncTimerUtils::GetLeftSeconds(timer, finishedAt);
    // With 15 s left of 60 the result is 0.25. Before the start, 90 s left of 60 would give 1.5,
    // which the clamp holds at 1.
    return std::clamp(left / duration, 0.0f, 1.0f);
}

}  // namespace mv8k::meta::TimerUtils
