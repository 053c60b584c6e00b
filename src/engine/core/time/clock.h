#pragma once

#include <memory>

#include "engine/core/time/date_time.h"

namespace mv8k::engine {

// Where the game reads the time: the device's date and time, and a real-time clock for measuring.
// Code reads Clock::Current(); tests and the driver install a FakeClock for simulated time.
class Clock {
public:
    virtual ~Clock() = default;

    // The device's date and time, kind Utc.
    virtual DateTime utcNow() const = 0;
    // The same instant in the local time zone, kind Local.
    DateTime now() const { return utcNow().ToLocalTime(); }
    // Seconds since start-up, unaffected by the game's time scale and still counting while the system
    // sleeps; it never goes back.
    virtual double realtimeSinceStartup() const = 0;

    // The process's clock. Read it afresh each time: Install and Reset replace it.
    static Clock& Current();
    // Installs the process's clock; nullptr restores the system clock.
    static void Install(std::shared_ptr<Clock> clock);
    // Back to a system clock that starts counting real time now.
    static void Reset();
};

// The operating system's clocks: the real-time clock for dates, the boot-time clock for measuring.
class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime utcNow() const override;
    double realtimeSinceStartup() const override;

private:
    double _startedAt = 0;  // boot-time seconds at construction
};

// A clock that moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime utcNow = DateTime::Create(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));

    DateTime utcNow() const override { return _utcNow; }
    double realtimeSinceStartup() const override { return _realtime; }

    // Moves both the date and the real-time clock; a negative step is a Fault, since real time never goes back.
    void Advance(TimeSpan step);
    // The real-time clock moves by exactly `seconds`; the date by the nearest whole tick.
    void AdvanceSeconds(double seconds);
    // Sets the date alone, as a user changing the device's clock would (kind Utc is kept).
    void SetUtcNow(DateTime value);

private:
    DateTime _utcNow;
    double _realtime = 0;
};

}  // namespace mv8k::engine
