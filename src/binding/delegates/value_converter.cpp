/*
 * Converts a plain value to the type a property or parameter expects. ConvertValue settles the
 * easy cases first, namely a target that takes anything, null and values that already fit, and
 * then converts between booleans, numbers, enums and text. The parsing and rounding helpers either
 * return a result in range or raise a Fault, so a caller doesn't get a partly converted value.
 * Text is read independently of the system's number format.
 */
#include "binding/delegates/value_converter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

namespace mv8k::binding {

using engine::Value;
using engine::ValueType;
using Kind = Value::Kind;

namespace {

// Returns a view into the given text, which must outlive it. The casts to unsigned char are needed
// because isspace is undefined for negative characters.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

[[noreturn]] void FormatFault(const std::string& text) {
    engine::ThrowFault(fmt::format("Input string '{}' was not in a correct format", text));
}

[[noreturn]] void InvalidCast(const Value& value, const ValueType& to) {
    const Value::Kind kind = value.kind();
    const engine::Type* type = value.type();
    const std::string from = type ? type->fullName() : std::string(engine::KindName(kind));
    engine::ThrowFault(fmt::format("Invalid cast from '{}' to '{}'", from, TypeName(to)));
}

// Decides which integer targets are held to the 32-bit range; the others keep all 64 bits.
bool IsInt32(const ValueType& type) {
    return type.cpp == typeid(int32_t) || type.cpp == typeid(uint32_t) || type.cpp == typeid(int16_t) ||
           type.cpp == typeid(uint16_t) || type.cpp == typeid(int8_t) || type.cpp == typeid(uint8_t);
}

// What null turns into: a zero of the target's kind, so that value types get a usable value. Text
// and objects fall to the default branch and stay without a value.
Value Default(const ValueType& to) {
    switch (to.kind) {
        case Kind::Bool: return false;
        case Kind::Int: return int64_t{0};
        case Kind::Float: return 0.0;
        case Kind::Enum: return engine::EnumValue{to.type(), 0};
        case Kind::TimeSpan: return engine::TimeSpan();
        case Kind::Date: return engine::DateTime();
        case Kind::Color: return engine::Color{0, 0, 0, 0};
        case Kind::Vector2: return glm::vec2(0);
        case Kind::Vector3: return glm::vec3(0);
        case Kind::Vector4: return glm::vec4(0);
        case Kind::Rect: return engine::Rect();
        default: return {};
    }
}

bool Assignable(const Value& value, const ValueType& to) {
    if (value.kind() == Kind::Object && to.kind == Kind::Object) {
        const engine::Type* target = to.type();
        const engine::Type* own = value.type();
        // An unregistered target (an engine base class) is left to the typed read, which casts.
        return !target || (own && own->IsA(*target));
    }
    // Enums fit only within the same enum type; equal numbers in two enums don't make them
    // interchangeable.
    if (value.kind() == Kind::Enum && to.kind == Kind::Enum) return value.AsEnum().type == to.type();
    return value.kind() == to.kind;
}

bool ParseBool(std::string_view text) {
    const auto equals = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    // Case and outer blanks don't matter: " True " gives true. Numbers are not accepted as text,
    // so "1" is a Fault.
    const std::string_view trimmed = Trim(text);
    if (equals(trimmed, "true")) return true;
    if (equals(trimmed, "false")) return false;
    FormatFault(std::string(text));
}

int64_t ParseInt(const std::string& text) {
    std::string_view digits = Trim(text);
    // from_chars takes a minus sign but no plus, so "+5" needs this step.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up: "12x" stops at the x and is a format Fault. A number that is
    // too large still moves the end past its digits, so "99999999999999999999" passes this test
    // and gets the range message below.
    if (digits.empty() || end != digits.data() + digits.size()) FormatFault(text);
    if (error == std::errc::result_out_of_range) engine::ThrowFault("Value was either too large or too small");
    return number;
}

double ParseFloat(const std::string& text) {
    std::string plain;
    // Commas go wherever they stand, so "1,234.5" reads as 1234.5. ParseInt has no such step and
    // refuses "1,234".
    for (const char c : Trim(text))
        if (c != ',') plain += c;  // thousands separators of the invariant culture
    std::string_view digits = plain;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Unlike in ParseInt, a number out of range is reported as a format Fault too, for example
    // "1e999".
    if (digits.empty() || end != digits.data() + digits.size() || error != std::errc()) FormatFault(text);
    return number;
}

// Nearest, halves to even, in the range of the integer kind.
int64_t RoundToInt(double number, const ValueType& to) {
    const bool narrow = IsInt32(to);
    // The narrow limits lie half a step outside the range because rounding comes afterwards.
    // -2147483648.5 is let in, as it rounds to the even -2147483648; 2147483647.5 is kept out, as
    // it would round up to 2147483648.
    const double low = narrow ? -2147483648.5 : -9223372036854775808.0;
    // The wide limit is stored as 2 to the 63rd, the nearest double, which is why the comparison
    // must exclude it.
    const double high = narrow ? 2147483647.5 : 9223372036854775807.0;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // before the cast.
    if (!(number >= low && number < high)) engine::ThrowFault("Value was either too large or too small for an Int32");
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int64_t>(std::nearbyint(number));
}

int64_t CheckedInt(int64_t number, const ValueType& to) {
    if (IsInt32(to) && (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()))
        engine::ThrowFault("Value was either too large or too small for an Int32");
    return number;
}

}  // namespace

std::string TypeName(const ValueType& type) {
    if (const engine::Type* reflected = type.type();
        reflected && (type.kind == Kind::Object || type.kind == Kind::Enum))
        return reflected->fullName();
    if (type.kind == Kind::None) return "object";
    return std::string(engine::KindName(type.kind));
}

Value ConvertValue(const Value& value, const ValueType& to) {
    if (to.kind == Kind::None) return value;
    // Must come before the fit test, so that null becomes the target's zero and doesn't reach the
    // conversions below.
    if (value.isNull()) return Default(to);
    if (Assignable(value, to)) {
        // Called only for its Fault: a 64-bit 3000000000 has the right kind but doesn't fit an
        // int32 target.
        if (value.kind() == Kind::Int && to.kind == Kind::Int) CheckedInt(value.AsInt(), to);
        return value;
    }
    const Kind from = value.kind();
    const bool convertible =
        from == Kind::Bool || from == Kind::Int || from == Kind::Float || from == Kind::Text || from == Kind::Enum;
    // Dates, colours, vectors, objects and the like stop here, even when the target is text.
    if (!convertible) InvalidCast(value, to);
    switch (to.kind) {
        case Kind::Bool:
            if (from == Kind::Text) return ParseBool(value.AsText());
            if (from == Kind::Float) return value.AsFloat() != 0.0;  // NaN too
            // Integers and enums remain at this point, since a boolean already fitted the target.
            return value.AsInt() != 0;
        case Kind::Int:
            if (from == Kind::Bool) return int64_t{value.AsBool() ? 1 : 0};
            if (from == Kind::Float) return RoundToInt(value.AsFloat(), to);
            if (from == Kind::Text) return CheckedInt(ParseInt(value.AsText()), to);
            // Enums arrive here with their number; plain integers were returned above.
            return CheckedInt(value.AsInt(), to);
        case Kind::Float:
            if (from == Kind::Bool) return value.AsBool() ? 1.0 : 0.0;
            if (from == Kind::Text) return ParseFloat(value.AsText());
            // Goes through float so that the value has the precision its target can hold: 16777217
            // becomes 16777216.
            if (to.cpp == typeid(float)) return Value(static_cast<float>(value.AsInt()));
            return static_cast<double>(value.AsInt());
        case Kind::Text: return value.ToString();
        // Other targets have no conversion: a number or a text is not turned into an enum, a date
        // or an object.
        default: InvalidCast(value, to);
    }
}

}  // namespace mv8k::binding
