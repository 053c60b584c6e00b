#pragma once

#include <string>
#include <string_view>

#include "foundation/json/json_value.h"

// The JSON codec of the game.
namespace mv8k::foundation::JsonText {

// One value from JSON text. Integers without fraction or exponent that fit 64 bits are integers, all other
// numbers 64-bit floats. Malformed text gives null; so does a value nested deeper than maxDepth, in its place.
JsonValue Read(std::string_view text);
// Compact JSON: no white space, keys in order, text escaped to printable ASCII.
std::string Write(const JsonValue& value);

// Number text in the invariant culture's general form: up to 15 significant digits for 64-bit floats and
// 7 for 32-bit ones, and exponents as "E-05" or "E+15" for very small and very large magnitudes.
std::string NumberText(double value);
std::string NumberText(float value);

constexpr int maxDepth = 512;  // objects and lists within each other

}  // namespace mv8k::foundation::JsonText
