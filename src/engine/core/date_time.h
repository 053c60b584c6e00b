#pragma once

#include <compare>
#include <cstdint>

namespace mv8k::engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * ticksPerSecond)}; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks) / ticksPerMillisecond; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

// A point in time: ticks of 100 ns since 0001-01-01 00:00:00, with the kind of clock it was read from.
struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Order and equality look at the ticks alone, whatever the kind.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return {a.ticks + b.ticks, a.kind}; }
    friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return {a.ticks - b.ticks, a.kind}; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
};

}  // namespace mv8k::engine
