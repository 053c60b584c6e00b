#pragma once

#include <cstdint>
#include <string>

namespace mv8k::localserver {

// Times are ticks of 100 ns since 0001-01-01 UTC, as the client counts them.
constexpr int64_t ticksPerSecond = 10'000'000;

int64_t SystemUtcTicks();
// The round-trip text that the client reads: 2026-12-28T20:39:58.1234567Z.
std::string FormatRoundTrip(int64_t ticks);

}  // namespace mv8k::localserver
