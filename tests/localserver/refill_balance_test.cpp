/*
 * Checks the refill computation at fixed times, so that no real clock is involved, and the
 * conversion between ticks and text that "baseValueAt" is written with.
 */
#include "localserver/handlers/quick_race/refill_balance.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "localserver/server_time.h"

namespace mv8k::localserver {
namespace {

TEST(RefillBalance, RefillsAUnitEachPeriodUpToTheMaximumAndKeepsMoreThanThat) {
    const int64_t at = 700'000'000'000'000'000;
    const nlohmann::json fuel = {{"baseValue", 4.5},
                                 {"baseValueAt", FormatRoundTrip(at)},
                                 {"fillFactor", 300},
                                 {"maxValue", 10},
                                 {"unlimited", 0}};
    EXPECT_DOUBLE_EQ(RefillBalance(fuel, at), 4.5);
    // 600 s at 300 s a unit add 2 units: 4.5 + 2 = 6.5.
    EXPECT_DOUBLE_EQ(RefillBalance(fuel, at + 600 * ticksPerSecond), 6.5);
    // A day would add 288 units, so the result stops at maxValue.
    EXPECT_DOUBLE_EQ(RefillBalance(fuel, at + 86'400 * ticksPerSecond), 10);
    EXPECT_DOUBLE_EQ(RefillBalance(fuel, at - ticksPerSecond), 4.5);  // a clock that went back
    nlohmann::json full = fuel;
    full["baseValue"] = 12;
    // 12 is already above the maximum: it is neither cut to 10 nor raised to 14.
    EXPECT_DOUBLE_EQ(RefillBalance(full, at + 600 * ticksPerSecond), 12);
    full.erase("baseValueAt");
    full["baseValue"] = 10;
    EXPECT_DOUBLE_EQ(RefillBalance(full, at), 10);
    nlohmann::json unlimited = fuel;
    unlimited["unlimited"] = 1;
    // "unlimited" gives the maximum at once, though no time has passed since the 4.5.
    EXPECT_DOUBLE_EQ(RefillBalance(unlimited, at), 10);
    // `at` is a whole second, so the 1234567 ticks use all seven decimals of the text.
    EXPECT_EQ(ParseRoundTrip(FormatRoundTrip(at + 1234567)), at + 1234567);
    for (const char* bad : {"", "2026-12-28T20:39:58", "2026-02-30T00:00:00Z", "2026-12-28T20:39:58.1x"})
        EXPECT_FALSE(ParseRoundTrip(bad)) << bad;
}

}  // namespace
}  // namespace mv8k::localserver
