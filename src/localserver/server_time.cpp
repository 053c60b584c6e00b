#include "localserver/server_time.h"

#include <chrono>

#include <fmt/format.h>

namespace mv8k::localserver {
namespace {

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
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), seconds / 3600, seconds / 60 % 60, seconds % 60, inDay % ticksPerSecond);
}

}  // namespace mv8k::localserver
