#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/value.h"

// Composite text formats as the game's texts and logs write them, always in the invariant culture:
// "{0}", "{1:0.00}", "{0:00}", "{2:0.00%}", "{0:D2}", "{0:N0}", "{0,-8}", with "{{" and "}}" for braces.
// A malformed composite, an index beyond the arguments or a format that does not fit the value is a Fault.
namespace mv8k::engine::text {

std::string Format(std::string_view composite, std::span<const Value> arguments);

template <class... Args>
std::string Format(std::string_view composite, const Args&... arguments) {
    const Value values[] = {Value(), Value(arguments)...};
    return Format(composite, std::span<const Value>(values).subspan(1));
}

// One value with one format ("" for the value's plain text).
std::string FormatValue(const Value& value, std::string_view format);

// Numbers with a standard format (D, X, N, F, E, G, P, R with an optional precision) or a custom one
// ("0.00", "#,##0", "0.#%", "00;(00)", literal text such as "0.00ms"). The plain text ("") of a double is its
// shortest round-trip form: "0.1", "1E-05", "1E+15", "-0".
std::string FormatNumber(double value, std::string_view format);
// A 32-bit float: the same, with its own shortest round-trip digits ("0.1" for 0.1f).
std::string FormatSingle(float value, std::string_view format);
std::string FormatInteger(int64_t value, std::string_view format);

// Dates: "" for the general "MM/dd/yyyy HH:mm:ss", standard letters (d, D, f, F, g, G, M, O, s, t, T, u, y)
// or custom patterns such as "yyyy-MM-dd HH:mm:ss.fff".
std::string FormatDate(DateTime value, std::string_view format);
// Time spans: "" or "c" for [-][d.]hh:mm:ss[.fffffff], "g" for [-][d:]h:mm:ss[.FFFFFFF], or custom
// patterns such as "hh\\:mm\\:ss" or "mm':'ss'.'ff".
std::string FormatTimeSpan(TimeSpan value, std::string_view format);

}  // namespace mv8k::engine::text
