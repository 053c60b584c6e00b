#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

// Date-times as JSON stores them, and the device's local time zone.
namespace mv8k::foundation::DateTimeText {

// The round-trip form "O": 2021-05-01T10:00:00.0000000, then "Z" for UTC, the local offset ("+02:00") for
// local time, nothing for an unspecified kind.
std::string FormatRoundTrip(engine::DateTime value);
// A date ("2021-05-01", "2021/05/01", "05/01/2021"), optionally followed by a time ("T" or blanks, then
// "10:00", "10:00:30" or "10:00:30.1234567") and a zone ("Z", "+02:00", "+0200", "+02"). A zone gives that
// instant in local time, kind local; without one the clock reading comes back, kind unspecified.
std::optional<engine::DateTime> Parse(std::string_view text);

// Between UTC and the device's local time; an unspecified value counts as local for ToUniversalTime and as
// UTC for ToLocalTime.
engine::DateTime ToLocalTime(engine::DateTime value);
engine::DateTime ToUniversalTime(engine::DateTime value);

}  // namespace mv8k::foundation::DateTimeText
