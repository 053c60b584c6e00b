/*
 * Supplies the current date and a steadily growing count of seconds through one replaceable clock
 * for the process. Installed holds that clock, and Current, Install and Reset all go through it.
 * The system clock asks the operating system on each call, while the fake one keeps two values
 * that its own methods move.
 */
#include "engine/core/time/clock.h"

#include <cmath>

#include <time.h>

#include "engine/core/fault.h"

namespace mv8k::engine {
namespace {

timespec Read(clockid_t id) {
    timespec now{};
    clock_gettime(id, &now);
    return now;
}

double BootSeconds() {
    const timespec now = Read(CLOCK_BOOTTIME);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

Clock& Clock::Current() {
    // The reference stays valid only while something owns that clock, and Install drops the
    // process's share.
    return *Installed();
}

void Clock::Install(std::shared_ptr<Clock> clock) {
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void Clock::Reset() {
    Install(nullptr);
}

SystemClock::SystemClock() : _startedAt(BootSeconds()) {}

DateTime SystemClock::utcNow() const {
    const timespec now = Read(CLOCK_REALTIME);
    // A tick is 100 ns, so 1,500 ns adds 15 ticks.
    const int64_t ticks =
        DateTime::unixEpochTicks + static_cast<int64_t>(now.tv_sec) * TimeSpan::ticksPerSecond + now.tv_nsec / 100;
    return {ticks, DateTimeKind::Utc};
}

double SystemClock::realtimeSinceStartup() const {
    return BootSeconds() - _startedAt;
}

FakeClock::FakeClock(DateTime utcNow) : _utcNow{utcNow.ticks, DateTimeKind::Utc} {}

void FakeClock::Advance(TimeSpan step) {
    Check(step.ticks >= 0, "A clock cannot go back by {} ticks", step.ticks);
    _utcNow = _utcNow + step;
    _realtime += step.totalSeconds();
}

void FakeClock::AdvanceSeconds(double seconds) {
    // NaN fails both comparisons, and the upper bound keeps the tick count well inside int64_t.
    Check(seconds >= 0 && seconds < 1e9, "A clock cannot advance by {} s", seconds);
    _utcNow = _utcNow + TimeSpan{static_cast<int64_t>(std::llround(seconds * TimeSpan::ticksPerSecond))};
    _realtime += seconds;
}

void FakeClock::SetUtcNow(DateTime value) {
    _utcNow = {value.ticks, DateTimeKind::Utc};
}

}  // namespace mv8k::engine
