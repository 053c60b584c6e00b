#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv8k::engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return {ticks}; }
    // These round to the nearest whole millisecond, as the platform does; NaN or a span beyond the
    // 64-bit tick range is a Fault.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    // Components, truncated toward zero: a negative span has negative components.
    constexpr int days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }

    constexpr double totalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks) / ticksPerMillisecond; }

    // The constant form: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
};

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek : uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time: ticks of 100 ns since 0001-01-01 00:00:00, with the kind of clock it was read from.
// Valid ticks run from 0001-01-01 to 9999-12-31 23:59:59.9999999; arithmetic that leaves that range is a Fault.
struct DateTime {
    static constexpr int64_t maxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return {0, DateTimeKind::Unspecified}; }
    static constexpr DateTime MaxValue() { return {maxTicks, DateTimeKind::Unspecified}; }
    // A Fault for a part out of its range (month 1..12, day within the month, hour 0..23 and so on).
    static DateTime Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);  // kind Utc
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;
    DayOfWeek dayOfWeek() const;
    int hour() const { return static_cast<int>(ticks / TimeSpan::ticksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks / TimeSpan::ticksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks / TimeSpan::ticksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks / TimeSpan::ticksPerMillisecond % 1000); }
    DateTime date() const { return {ticks - ticks % TimeSpan::ticksPerDay, kind}; }
    TimeSpan timeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }
    // Milliseconds since 1970-01-01 UTC, reading an unspecified time as local.
    int64_t ToUnixMilliseconds() const;

    DateTime AddTicks(int64_t value) const;
    DateTime Add(TimeSpan value) const { return AddTicks(value.ticks); }
    // The fractional forms round to the nearest whole millisecond, as the platform does.
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    // The day is clamped to the length of the target month (01-31 plus one month gives 02-28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Through the C library's time zone. A Local value is already local; an Unspecified one is read as
    // UTC by ToLocalTime and as local by ToUniversalTime, as the platform does.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // The local zone's offset from UTC at this instant (a Local or Unspecified value is read as local).
    TimeSpan LocalOffset() const;

    // The round-trip text "O": 2026-12-28T20:39:58.1234567Z for Utc, with the offset (+01:00) for Local,
    // with nothing after the fraction for Unspecified.
    std::string ToRoundTripString() const;
    // The invariant general text, "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    // Reads ISO 8601 texts (2021-05-01, 2021-05-01T10:00, 2021-05-01 10:00:00.5, optionally with Z or an
    // offset such as +01:00) and the invariant MM/dd/yyyy [HH:mm[:ss]]. A text with a zone designator gives
    // that instant in local time, kind Local; one without gives the written clock reading, kind Unspecified.
    static std::optional<DateTime> Parse(std::string_view text);

    // Order and equality look at the ticks alone, whatever the kind.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.ticks); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.AddTicks(-b.ticks); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
};

}  // namespace mv8k::engine
