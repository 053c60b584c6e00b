#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/value.h"

// Composite text formats as the game's texts and logs write them, always in the invariant culture:
// "{0}", "{1:0.00}", "{0:00}", "{2:0.00%}", "{0:D2}", "{0:N0}", "{0,-8}", with "{{" and "}}" for braces.
namespace mv8k::engine::text {

std::string Format(std::string_view composite, std::span<const Value> arguments);

template <class... Args>
std::string Format(std::string_view composite, const Args&... arguments) {
    const Value values[] = {Value(), Value(arguments)...};
    return Format(composite, std::span<const Value>(values).subspan(1));
}

// One value with one format ("" for the value's plain text).
std::string FormatValue(const Value& value, std::string_view format);

}  // namespace mv8k::engine::text
