#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv8k::localserver {

// Times are ticks of 100 ns since 0001-01-01 UTC, as the client counts them.
constexpr int64_t ticksPerSecond = 10'000'000;

int64_t SystemUtcTicks();
// The round-trip text that the client reads: 2026-12-28T20:39:58.1234567Z.
std::string FormatRoundTrip(int64_t ticks);
// The ticks of such a text, the fraction of 0 to 7 digits; none for anything else.
std::optional<int64_t> ParseRoundTrip(std::string_view text);

}  // namespace mv8k::localserver
