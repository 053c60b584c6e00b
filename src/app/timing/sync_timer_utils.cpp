/*
 * Measures spans against a timer's clock in float seconds and converts between seconds and 100 ns
 * ticks, ten million to the second.
 */
#include "app/timing/sync_timer_utils.h"

#include <cmath>
#include <limits>

namespace mv8k::app::SyncTimerUtils {

float GetElapsedSeconds(const ISyncTimer& timer, engine::DateTime from) {
    return static_cast<float>((timer.now() - from).totalSeconds());
}

float GetLeftSeconds(const ISyncTimer& timer, engine::DateTime to) {
    // Read once, so that the comparison and the subtraction use the same moment and the result
    // cannot turn negative.
    const engine::DateTime now = timer.now();
    if (now >= to) return 0;
    return static_cast<float>((to - now).totalSeconds());
}

double TicksToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) * 0.001 / 10000;
}

int64_t SecondsToTicks(double seconds) {
    const double ticks = std::trunc(seconds * 1000 * 10000);
    // NaN would fail both range comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(ticks)) return 0;
    // 2^63 is exact as a double; every double below it converts.
    constexpr double limit = 9223372036854775808.0;
    if (ticks >= limit) return std::numeric_limits<int64_t>::max();
    // Strict, unlike the upper test, because -2^63 itself fits in int64_t.
    if (ticks < -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ticks);
}

}  // namespace mv8k::app::SyncTimerUtils
