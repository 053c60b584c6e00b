/*
 * Implements dates and time spans as counts of 100 ns ticks, dates counting from 0001-01-01.
 * Calendar fields are not stored: they are worked out from the ticks through CivilOf, and
 * DaysFromCivil goes the other way when a date is built. Conversions between UTC and local time
 * get the zone's offset from the C library. Parse reads text in steps that share one cursor and
 * one set of fields, and checks the ranges before it builds a date.
 */
#include "engine/core/time/date_time.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <time.h>

#include "engine/core/fault.h"

namespace mv8k::engine {
namespace {

constexpr int64_t daysTo1970 = 719'162;  // from 0001-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last: 2024-02-29 belongs to year 2023
    // here.
    y -= m <= 2;
    // An era is 400 years, after which the calendar repeats. The adjustment makes the division
    // round down for negative years too.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, 29 February gives 337 + 28 = 365.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146,097 is the days in an era, and 719,468 the days from 0000-03-01 to 1970-01-01, so that
    // 1970-01-01 gives 0.
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, with the same March-based years and eras.
constexpr Civil CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t doe = z - era * 146'097;
    // The corrections take out leap days before dividing by 365. For the last day of an era,
    // 146,096 becomes 145,999 and gives year 399; without them it would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months since March: day 365 gives 1827 / 153 = 11, which is February, and the next line
    // gives day 29.
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

Civil CivilOf(int64_t ticks) {
    // Ticks of a date are not negative, so plain division already rounds down.
    return CivilFromDays(ticks / TimeSpan::ticksPerDay - daysTo1970);
}

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    // Integer division truncates towards zero; this rounds down instead, so FloorDiv(-1, 12) is -1
    // and not 0.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

DateTime Checked(int64_t ticks, DateTimeKind kind) {
    Check(ticks >= 0 && ticks <= DateTime::maxTicks, "The date is outside the range 0001-01-01 to 9999-12-31");
    return {ticks, kind};
}

// Rounds to whole milliseconds; a Fault for NaN or beyond the tick range.
int64_t MillisecondTicks(double value, double millisecondsPerUnit) {
    // Halves round away from zero: 2.5 ms becomes 3 and -2.5 ms becomes -3.
    const double milliseconds = std::round(value * millisecondsPerUnit);
    // NaN fails both comparisons. The bound also keeps the multiplication below from overflowing,
    // since 9.2e14 ms is 9.2e18 ticks.
    Check(milliseconds > -9.2e14 && milliseconds < 9.2e14, "A time of {} is out of range", value);
    return static_cast<int64_t>(milliseconds) * TimeSpan::ticksPerMillisecond;
}

// Seconds of the local zone east of UTC at a UTC instant.
int64_t OffsetAtUtc(int64_t utcTicks) {
    // Half a second before 1970 lies in second -1, hence the rounding down.
    const time_t seconds = FloorDiv(utcTicks - DateTime::unixEpochTicks, TimeSpan::ticksPerSecond);
    tm parts{};
    if (!localtime_r(&seconds, &parts)) return 0;
    return parts.tm_gmtoff;
}

// Seconds of the local zone east of UTC for a local clock reading (in a gap or overlap, as mktime decides).
int64_t OffsetAtLocal(int64_t localTicks) {
    // The local reading is counted as if it were UTC; its distance from the true UTC time is the
    // offset. For 12:00 in a zone two hours east, mktime finds 10:00 UTC and the result is 7200.
    const int64_t localSeconds = FloorDiv(localTicks - DateTime::unixEpochTicks, TimeSpan::ticksPerSecond);
    const Civil civil = CivilOf(localTicks);
    tm parts{};
    parts.tm_year = civil.year - 1900;
    parts.tm_mon = civil.month - 1;
    parts.tm_mday = civil.day;
    const int64_t daySeconds = localTicks % TimeSpan::ticksPerDay / TimeSpan::ticksPerSecond;
    parts.tm_hour = static_cast<int>(daySeconds / 3600);
    parts.tm_min = static_cast<int>(daySeconds / 60 % 60);
    parts.tm_sec = static_cast<int>(daySeconds % 60);
    // A negative value leaves it to mktime to find out whether daylight saving time applies.
    parts.tm_isdst = -1;
    parts.tm_wday = -1;  // mktime sets it only on success
    const time_t utc = mktime(&parts);
    // The return value -1 cannot tell failure, as it is also the last second before 1970. On
    // failure the reading is taken as a UTC instant to get an offset.
    if (parts.tm_wday < 0) return OffsetAtUtc(localTicks);
    return localSeconds - utc;
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at >= text.size(); }
    // The '\0' at the end matches no digit or separator, so callers need no end check of their
    // own.
    char Peek() const { return Done() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // Between `minDigits` and `maxDigits` decimal digits; `count` receives how many were read.
    std::optional<int64_t> Number(int minDigits, int maxDigits, int* count = nullptr) {
        int64_t value = 0;
        int read = 0;
        // Stops at maxDigits even if more digits follow, which lets "0530" be read as 05 and then
        // 30. Digits already read stay consumed when there are too few.
        while (read < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (text[at++] - '0');
            ++read;
        }
        if (count) *count = read;
        if (read < minDigits) return std::nullopt;
        return value;
    }
};

// Parts missing from the text keep their zeros. An empty offsetSeconds means that no zone was
// written, which differs from an offset of 0.
struct Reading {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    std::optional<int64_t> offsetSeconds;
};

// Seconds and fraction are optional, but minutes need two digits: "9:05" is read and "9:5" is not.
// Ranges are left to Parse.
bool ReadTime(Reader& in, Reading& out) {
    const auto hour = in.Number(1, 2);
    if (!hour || !in.Take(':')) return false;
    const auto minute = in.Number(2, 2);
    if (!minute) return false;
    out.hour = static_cast<int>(*hour);
    out.minute = static_cast<int>(*minute);
    if (!in.Take(':')) return true;
    const auto second = in.Number(2, 2);
    if (!second) return false;
    out.second = static_cast<int>(*second);
    if (!in.Take('.')) return true;
    int digits = 0;
    auto fraction = in.Number(1, 7, &digits);
    if (!fraction) return false;
    // Scales the fraction to seven digits, that is to ticks: ".5" becomes 5,000,000.
    for (int i = digits; i < 7; ++i) *fraction *= 10;
    out.fractionTicks = *fraction;
    while (in.Peek() >= '0' && in.Peek() <= '9') ++in.at;  // digits beyond 100 ns are dropped
    return true;
}

bool ReadZone(Reader& in, Reading& out) {
    if (in.Take('Z') || in.Take('z')) {
        out.offsetSeconds = 0;
        return true;
    }
    const char sign = in.Peek();
    // Having no zone is no error; offsetSeconds stays empty, and other leftover text is caught by
    // Parse.
    if (sign != '+' && sign != '-') return true;
    ++in.at;
    const auto hours = in.Number(1, 2);
    if (!hours) return false;
    int64_t minutes = 0;
    // The colon is optional: "+05:30" and "+0530" both give 19,800 s, and "+2" leaves the minutes
    // at 0.
    if (in.Take(':')) {
        const auto read = in.Number(2, 2);
        if (!read) return false;
        minutes = *read;
    } else if (const auto read = in.Number(0, 2); read) {
        minutes = *read;
    }
    if (*hours > 14 || minutes > 59) return false;
    // The sign covers the minutes as well: "-03:30" is -12,600 s.
    out.offsetSeconds = (sign == '-' ? -1 : 1) * (*hours * 3600 + minutes * 60);
    return true;
}

// The number of leading digits and the separator choose the form. Four digits and '-' mean year
// first; one or two and '/' mean month first, so "03/04/2024" is 4 March.
bool ReadDate(Reader& in, Reading& out) {
    int digits = 0;
    const auto first = in.Number(1, 4, &digits);
    if (!first) return false;
    if (digits == 4 && in.Take('-')) {  // yyyy-MM-dd
        const auto month = in.Number(1, 2);
        if (!month || !in.Take('-')) return false;
        const auto day = in.Number(1, 2);
        if (!day) return false;
        out.year = static_cast<int>(*first);
        out.month = static_cast<int>(*month);
        out.day = static_cast<int>(*day);
        return true;
    }
    if (digits > 2 || !in.Take('/')) return false;  // MM/dd/yyyy
    const auto day = in.Number(1, 2);
    if (!day || !in.Take('/')) return false;
    const auto year = in.Number(4, 4);
    if (!year) return false;
    out.year = static_cast<int>(*year);
    out.month = static_cast<int>(*first);
    out.day = static_cast<int>(*day);
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    // The span is rounded to whole milliseconds, as in the other From functions.
    return {MillisecondTicks(days, 86'400'000.0)};
}
TimeSpan TimeSpan::FromHours(double hours) {
    return {MillisecondTicks(hours, 3'600'000.0)};
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return {MillisecondTicks(minutes, 60'000.0)};
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {MillisecondTicks(seconds, 1000.0)};
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return {MillisecondTicks(milliseconds, 1.0)};
}

// Days appear only from one full day on, and the seven-digit fraction only when it is not zero: a
// day and a half is "1.12:00:00".
std::string TimeSpan::ToString() const {
    // Negating the minimum would overflow; its components are read through unsigned arithmetic instead.
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t perDay = ticksPerDay;
    std::string text = ticks < 0 ? "-" : "";
    if (magnitude >= perDay) text += fmt::format("{}.", magnitude / perDay);
    const uint64_t rest = magnitude % perDay;
    text +=
        fmt::format("{:02}:{:02}:{:02}", rest / ticksPerHour, rest / ticksPerMinute % 60, rest / ticksPerSecond % 60);
    if (rest % ticksPerSecond != 0) text += fmt::format(".{:07}", rest % ticksPerSecond);
    return text;
}

DateTime DateTime::Create(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind) {
    Check(year >= 1 && year <= 9999 && month >= 1 && month <= 12, "No date {}-{}", year, month);
    // Needs the month checked above, because DaysInMonth raises a Fault of its own for a bad one.
    Check(day >= 1 && day <= DaysInMonth(year, month), "No day {} in {}-{}", day, year, month);
    Check(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60, "No time {}:{}:{}", hour,
          minute, second);
    Check(millisecond >= 0 && millisecond < 1000, "No millisecond {}", millisecond);
    // DaysFromCivil counts from 1970 and ticks from 0001-01-01, so the base is shifted.
    const int64_t days = DaysFromCivil(year, month, day) + daysTo1970;
    const int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return {seconds * TimeSpan::ticksPerSecond + millisecond * TimeSpan::ticksPerMillisecond, kind};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // The limits are the first and last milliseconds of years 1 to 9999; within them the
    // multiplication cannot overflow.
    Check(milliseconds >= -62'135'596'800'000 && milliseconds <= 253'402'300'799'999, "Unix time {} ms is out of range",
          milliseconds);
    return {unixEpochTicks + milliseconds * TimeSpan::ticksPerMillisecond, DateTimeKind::Utc};
}

bool DateTime::IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Check(month >= 1 && month <= 12, "No month {}", month);
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::year() const {
    return CivilOf(ticks).year;
}
int DateTime::month() const {
    return CivilOf(ticks).month;
}
int DateTime::day() const {
    return CivilOf(ticks).day;
}
int DateTime::dayOfYear() const {
    const int64_t days = ticks / TimeSpan::ticksPerDay - daysTo1970;
    // The distance from 1 January plus one, so 1 February is day 32.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}
DayOfWeek DateTime::dayOfWeek() const {
    return static_cast<DayOfWeek>((ticks / TimeSpan::ticksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

int64_t DateTime::ToUnixMilliseconds() const {
    // Rounds down, so one tick before 1970 is -1 ms and not 0. A date that is not Utc is first
    // converted as a local reading.
    return FloorDiv(ToUniversalTime().ticks - unixEpochTicks, TimeSpan::ticksPerMillisecond);
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Compares against the room left on each side instead of adding first, as the sum could
    // overflow.
    Check(value <= maxTicks - ticks && value >= -ticks, "The date is outside the range 0001-01-01 to 9999-12-31");
    return {ticks + value, kind};
}
DateTime DateTime::AddDays(double value) const {
    // Goes through TimeSpan, so the amount is rounded to whole milliseconds before it is added;
    // the methods below do the same.
    return Add(TimeSpan::FromDays(value));
}
DateTime DateTime::AddHours(double value) const {
    return Add(TimeSpan::FromHours(value));
}
DateTime DateTime::AddMinutes(double value) const {
    return Add(TimeSpan::FromMinutes(value));
}
DateTime DateTime::AddSeconds(double value) const {
    return Add(TimeSpan::FromSeconds(value));
}
DateTime DateTime::AddMilliseconds(double value) const {
    return Add(TimeSpan::FromMilliseconds(value));
}

DateTime DateTime::AddMonths(int months) const {
    Check(months >= -120'000 && months <= 120'000, "Cannot add {} months", months);
    const Civil civil = CivilOf(ticks);
    // Counts months from year 0, so that crossing a year needs no special case: January 2024 less
    // one month is 24,287, which gives year 2023 and month 12.
    const int64_t index = static_cast<int64_t>(civil.year) * 12 + (civil.month - 1) + months;
    const int64_t year = FloorDiv(index, 12);
    Check(year >= 1 && year <= 9999, "The date is outside the range 0001-01-01 to 9999-12-31");
    const int month = static_cast<int>(index - year * 12) + 1;
    // A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February.
    const int day = std::min(civil.day, DaysInMonth(static_cast<int>(year), month));
    const int64_t days = DaysFromCivil(year, month, day) + daysTo1970;
    // The remainder carries the time of day over unchanged.
    return Checked(days * TimeSpan::ticksPerDay + ticks % TimeSpan::ticksPerDay, kind);
}

DateTime DateTime::ToLocalTime() const {
    // A date of kind Unspecified is taken as UTC here, but as local time in ToUniversalTime.
    if (kind == DateTimeKind::Local) return *this;
    const int64_t local = ticks + OffsetAtUtc(ticks) * TimeSpan::ticksPerSecond;
    // Near either end of the calendar the offset could lead out of range; the result then stops at
    // the limit without a Fault.
    return {std::clamp<int64_t>(local, 0, maxTicks), DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    const int64_t utc = ticks - OffsetAtLocal(ticks) * TimeSpan::ticksPerSecond;
    return {std::clamp<int64_t>(utc, 0, maxTicks), DateTimeKind::Utc};
}

TimeSpan DateTime::LocalOffset() const {
    const int64_t seconds = kind == DateTimeKind::Utc ? OffsetAtUtc(ticks) : OffsetAtLocal(ticks);
    return {seconds * TimeSpan::ticksPerSecond};
}

std::string DateTime::ToRoundTripString() const {
    const Civil civil = CivilOf(ticks);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", civil.year, civil.month, civil.day,
                                   hour(), minute(), second(), ticks % TimeSpan::ticksPerSecond);
    // The ending records the kind: 'Z' for Utc, nothing for Unspecified, the offset for Local.
    if (kind == DateTimeKind::Utc) return text + 'Z';
    if (kind == DateTimeKind::Unspecified) return text;
    const int64_t offsetMinutes = LocalOffset().ticks / TimeSpan::ticksPerMinute;
    // Hours and minutes are split from the magnitude, so that -210 minutes prints as "-03:30" with
    // a single sign.
    const int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return text + fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

std::string DateTime::ToString() const {
    const Civil civil = CivilOf(ticks);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", civil.month, civil.day, civil.year, hour(), minute(),
                       second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    Reader in{text};
    Reading reading;
    if (!ReadDate(in, reading)) return std::nullopt;
    // Once a 'T' or a space follows the date, a time is required. Blanks at the end were trimmed
    // above, so they do not count as this separator.
    if (in.Take('T') || in.Take(' ')) {
        while (in.Take(' ')) {
        }
        if (!ReadTime(in, reading)) return std::nullopt;
    }
    while (in.Take(' ')) {
    }
    // Text left over after the zone makes the whole parse fail.
    if (!ReadZone(in, reading) || !in.Done()) return std::nullopt;

    const Reading& r = reading;
    // Bad values must return nullopt here, before DaysInMonth and Create see them, since those
    // raise a Fault.
    if (r.year < 1 || r.year > 9999 || r.month < 1 || r.month > 12) return std::nullopt;
    if (r.day < 1 || r.day > DaysInMonth(r.year, r.month)) return std::nullopt;
    if (r.hour > 23 || r.minute > 59 || r.second > 59) return std::nullopt;
    const DateTime clock = Create(r.year, r.month, r.day, r.hour, r.minute, r.second).AddTicks(r.fractionTicks);
    if (!r.offsetSeconds) return clock;
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC, which is then returned in
    // the device's local zone.
    const int64_t utc = clock.ticks - *r.offsetSeconds * TimeSpan::ticksPerSecond;
    // A valid reading can still leave the range here: 0001-01-01 00:00+01:00 would fall before the
    // first tick.
    if (utc < 0 || utc > maxTicks) return std::nullopt;
    return DateTime{utc, DateTimeKind::Utc}.ToLocalTime();
}

}  // namespace mv8k::engine
