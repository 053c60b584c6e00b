/*
 * Writes a DateTime as round-trip text, reads it back from a few date layouts, and converts
 * between UTC and local clock readings. Ticks count from 0001-01-01, while the calendar helpers
 * count days from 1970, so both directions shift by daysTo1970. Parsing moves one Reader through
 * date, time and zone in turn, and text left over at the end makes it fail. Text with a zone comes
 * back as local time, even when it ends in Z; without one the kind stays Unspecified.
 */
#include "foundation/json/date_time_text.h"

#include <charconv>
#include <cstdint>
#include <ctime>

#include <fmt/format.h>

namespace mv8k::foundation::DateTimeText {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {
constexpr int64_t ticksPerDay = TimeSpan::ticksPerSecond * 86400;
constexpr int64_t unixEpochTicks = 621355968000000000;  // 1970-01-01
constexpr int64_t daysTo1970 = 719162;
constexpr int64_t maxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

struct Civil {
    int year, month, day;
};

// Division rounded down instead of toward zero, for b > 0: FloorDiv(-1, 400) is -1, where plain
// division gives 0. Dates before the epoch need this to land in the right day or era.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 (proleptic Gregorian calendar).
int64_t DaysFromCivil(Civil c) {
    // Years are counted from March, so the leap day falls at the end of a year and month lengths
    // follow one formula. 1970-01-01 becomes year 1969, day 306: era 4, day 135080 of the era, and
    // 4 * 146097 + 135080 - 719468 = 0.
    const int64_t y = c.month <= 2 ? c.year - 1 : c.year;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (c.month + (c.month > 2 ? -3 : 9)) + 2) / 5 + c.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil. Day 0 gives era 4, year 369 of the era, day 306 and March-based month
// 10, hence January of 1969 + 1.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The local offset from UTC at a UTC instant, in ticks.
int64_t LocalOffset(int64_t utcTicks) {
    // Rounded down, so a fraction of a second before 1970 belongs to the earlier second. The
    // offset includes daylight saving time; a failed lookup counts as UTC.
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - unixEpochTicks, TimeSpan::ticksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::ticksPerSecond;
}

// A small cursor over the text.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at >= text.size(); }
    char Peek() const { return Done() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    void SkipBlanks() {
        while (!Done() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    }
    // minDigits to maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Digits stay consumed even when there are too few, so callers give up on failure instead
        // of trying another layout.
        int count = 0;
        value = 0;
        while (count < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (text[at++] - '0');
            ++count;
        }
        return count >= minDigits;
    }
};

bool ReadDate(Reader& r, Civil& date) {
    int first = 0;
    const std::size_t start = r.at;
    if (!r.Number(1, 4, first)) return false;
    // The count of leading digits picks the layout: "2024-3-5" is year first, "3/5/2024" month
    // first. The second separator must equal the first.
    if (r.at - start == 4) {  // year first: yyyy-MM-dd or yyyy/MM/dd
        const char separator = r.Peek();
        if (separator != '-' && separator != '/') return false;
        ++r.at;
        date.year = first;
        return r.Number(1, 2, date.month) && r.Take(separator) && r.Number(1, 2, date.day);
    }
    date.month = first;  // the invariant MM/dd/yyyy
    return r.Take('/') && r.Number(1, 2, date.day) && r.Take('/') && r.Number(4, 4, date.year);
}

bool ReadTime(Reader& r, int64_t& ticks) {
    int hour = 0, minute = 0, second = 0;
    if (!r.Number(1, 2, hour) || !r.Take(':') || !r.Number(2, 2, minute)) return false;
    int64_t fraction = 0;
    if (r.Take(':')) {
        if (!r.Number(2, 2, second)) return false;
        if (r.Take('.')) {
            int digits = 0;
            while (r.Peek() >= '0' && r.Peek() <= '9') {
                // Digits past the seventh are dropped, not rounded, and shorter fractions are
                // padded: ".5" becomes 5000000 ticks.
                if (digits < 7) fraction = fraction * 10 + (r.text[r.at] - '0');
                ++digits;
                ++r.at;
            }
            if (digits == 0) return false;
            for (int i = digits; i < 7; ++i) fraction *= 10;
        }
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    ticks = ((hour * 60 + minute) * 60 + second) * TimeSpan::ticksPerSecond + fraction;
    return true;
}

bool ReadZone(Reader& r, std::optional<int64_t>& offset) {
    if (r.Take('Z') || r.Take('z')) {
        offset = 0;
        return true;
    }
    const char sign = r.Peek();
    // No zone is valid too: the offset stays empty, which Parse tells apart from an offset of
    // zero.
    if (sign != '+' && sign != '-') return true;
    ++r.at;
    int hours = 0, minutes = 0;
    if (!r.Number(2, 2, hours)) return false;
    if (r.Take(':')) {
        if (!r.Number(2, 2, minutes)) return false;
    } else {
        // Minutes may follow without a colon or be absent: "+0530" and "+05" both pass.
        r.Number(0, 2, minutes);
    }
    if (hours > 14 || minutes > 59) return false;
    offset = (sign == '-' ? -1 : 1) * (hours * 60 + minutes) * 60 * TimeSpan::ticksPerSecond;
    return true;
}
}  // namespace

DateTime ToLocalTime(DateTime value) {
    // An Unspecified value is treated as UTC here, but as local time by ToUniversalTime.
    if (value.kind == DateTimeKind::Local) return value;
    return {value.ticks + LocalOffset(value.ticks), DateTimeKind::Local};
}

DateTime ToUniversalTime(DateTime value) {
    if (value.kind == DateTimeKind::Utc) return value;
    // The offset is that of the instant, found from the clock reading in two steps.
    const int64_t guess = value.ticks - LocalOffset(value.ticks);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 read as UTC gives +2 and
    // the guess 23:30, whose offset +1 yields the right 00:30.
    return {value.ticks - LocalOffset(guess), DateTimeKind::Utc};
}

std::string FormatRoundTrip(DateTime value) {
    const int64_t days = FloorDiv(value.ticks, ticksPerDay);
    const int64_t time = value.ticks - days * ticksPerDay;
    const Civil date = CivilFromDays(days - daysTo1970);
    const int64_t seconds = time / TimeSpan::ticksPerSecond;
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", date.year, date.month, date.day,
                                   seconds / 3600, seconds / 60 % 60, seconds % 60, time % TimeSpan::ticksPerSecond);
    if (value.kind == DateTimeKind::Utc) return text + "Z";
    if (value.kind == DateTimeKind::Unspecified) return text;
    const int64_t offset = value.ticks - ToUniversalTime(value).ticks;
    // Taken from the magnitude, with the sign written apart: -210 minutes prints as "-03:30".
    const int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::ticksPerSecond / 60;
    return text + fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::optional<DateTime> Parse(std::string_view text) {
    Reader r{text};
    r.SkipBlanks();
    Civil date{};
    if (!ReadDate(r, date)) return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    int64_t time = 0;
    std::optional<int64_t> offset;
    const std::size_t beforeTime = r.at;
    // Without a T, a time is expected only if blanks were skipped and text remains, so a date with
    // trailing blanks still parses as midnight.
    if (r.Take('T') || (r.SkipBlanks(), r.at > beforeTime && !r.Done())) {
        if (!ReadTime(r, time)) return std::nullopt;
        r.SkipBlanks();
        if (!ReadZone(r, offset)) return std::nullopt;
    }
    r.SkipBlanks();
    if (!r.Done()) return std::nullopt;
    const int64_t ticks = (DaysFromCivil(date) + daysTo1970) * ticksPerDay + time;
    if (!offset) return DateTime{ticks, DateTimeKind::Unspecified};
    const int64_t utc = ticks - *offset;
    // The offset can push a date at either end out of range: 0001-01-01T00:00+01:00 falls before
    // tick 0 and is refused.
    if (utc < 0 || utc > maxTicks) return std::nullopt;
    return ToLocalTime({utc, DateTimeKind::Utc});
}

}  // namespace mv8k::foundation::DateTimeText
