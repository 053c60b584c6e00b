/*
 * Converts between the system clock, tick counts and the round-trip text, with no state of its
 * own. FormatRoundTrip splits ticks into whole days and a rest within the day; ParseRoundTrip puts
 * the same two parts together again. Both shift the days by the Unix epoch, because chrono counts
 * them from 1970.
 */
#include "localserver/server_time.h"

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

namespace mv8k::localserver {
namespace {

// 1970-01-01 in ticks: exactly 719,162 days, so dividing by ticksPerDay loses nothing.
constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t ticksPerDay = 86'400 * ticksPerSecond;

}  // namespace

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return unixEpochTicks + sinceEpoch * 10;
}

std::string FormatRoundTrip(int64_t ticks) {
    using namespace std::chrono;
    const int64_t days = ticks / ticksPerDay;
    const int64_t inDay = ticks % ticksPerDay;
    const year_month_day date{sys_days{std::chrono::days{days - unixEpochTicks / ticksPerDay}}};
    const int64_t seconds = inDay / ticksPerSecond;
    // 74,398 seconds give 20:39:58; the rest below a second is padded to seven digits, so 1 tick
    // shows as .0000001.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), seconds / 3600, seconds / 60 % 60, seconds % 60, inDay % ticksPerSecond);
}

std::optional<int64_t> ParseRoundTrip(std::string_view text) {
    using namespace std::chrono;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    const std::string copy(text);
    // sscanf also takes shorter numbers; the check for 19 characters demands the full width, so
    // 2026-1-2T3:4:5, which ends at 14, is refused.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) !=
            6 ||
        used != 19)
        return std::nullopt;
    int64_t fraction = 0;
    std::size_t at = 19;
    if (at < copy.size() && copy[at] == '.') {
        int digits = 0;
        for (++at; at < copy.size() && copy[at] >= '0' && copy[at] <= '9' && digits < 7; ++at, ++digits)
            fraction = fraction * 10 + (copy[at] - '0');
        // ".5" becomes 5,000,000 ticks, half a second.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    // An eighth digit is left unread by the loop and fails here.
    if (at + 1 != copy.size() || copy[at] != 'Z') return std::nullopt;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const int64_t days = sys_days{date}.time_since_epoch().count() + unixEpochTicks / ticksPerDay;
    return days * ticksPerDay + ((hour * 60 + minute) * 60 + second) * ticksPerSecond + fraction;
}

}  // namespace mv8k::localserver
