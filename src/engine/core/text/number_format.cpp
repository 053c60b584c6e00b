// Number formats of text_format.h: the invariant culture's standard and custom numeric formats.
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/fault.h"
#include "engine/core/text/internal/format_parts.h"
#include "engine/core/text/text_format.h"

namespace mv8k::engine::text {

namespace internal {

// The value is 0.digits, so a dropped leading zero lowers the scale and a trailing one does not:
// 00120 with scale 5 becomes 12 with scale 3, still 120. A number of zeros alone ends with no
// digits and scale 0, but keeps its sign.
void Decimal::Trim() {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        scale = 0;
        return;
    }
    digits.erase(0, first);
    scale -= static_cast<int>(first);
    digits.erase(digits.find_last_not_of('0') + 1);
}

// `count` runs from the first stored digit, not from the point, so callers that want places after
// the point pass scale + places. With a count below zero the first dropped place is a zero ahead
// of the stored digits, so the number becomes zero.
void Decimal::Round(int count) {
    if (count >= static_cast<int>(digits.size())) return;
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    const bool up = digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            // The kept digits were all 9, or none were kept: 0.996 cut to two digits turns 99 into
            // 100 with scale 1, which is 1.00, and 0.7 cut to zero digits becomes 1.
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    Trim();
}

std::string Exponent(int exponent, int minDigits, bool plus) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return (exponent < 0 ? "-" : plus ? "+" : "") + digits;
}

}  // namespace internal

namespace {

using internal::BadFormat;
using internal::Decimal;
using internal::Exponent;

constexpr int doubleCustomDigits = 15;  // the platform rounds a double to 15 digits before a custom format
constexpr int singleCustomDigits = 7;
constexpr int doubleGeneralDigits = 15;  // beyond this many integer digits, the shortest text goes exponential
constexpr int singleGeneralDigits = 7;
constexpr int maxPrecision = 99;

// Reads the text of std::to_chars (fixed or scientific) into a Decimal.
Decimal FromChars(std::string_view text) {
    Decimal number;
    if (!text.empty() && text.front() == '-') {
        number.negative = true;
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        // std::from_chars takes a minus but no plus, so a plus is stepped over.
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    // The point moves to before the first digit: 1.25e+03 has one digit before the point and
    // exponent 3, so it becomes digits 125 and scale 4.
    number.scale = static_cast<int>(point == std::string_view::npos ? text.size() : point) + exponent;
    for (char c : text)
        if (c != '.') number.digits += c;
    number.Trim();
    return number;
}

template <class F, class... Options>
Decimal DigitsOf(F value, Options... options) {
    // Room for the longest text asked for here, the 400 digits of Fixed with sign, point and
    // exponent.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, options...);
    Check(result.ec == std::errc(), "A number too long to format");
    Decimal number = FromChars(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    number.negative = std::signbit(value);
    return number;
}

// Without a precision std::to_chars gives the shortest digits that read back as the same value of
// that type. The float overload matters: 0.1f gives the one digit 1, but widened to double it
// would give 0.10000000149011612.
Decimal Shortest(double value) {
    return DigitsOf(value, std::chars_format::scientific);
}
Decimal Shortest(float value) {
    return DigitsOf(value, std::chars_format::scientific);
}
// `count` significant digits, correctly rounded.
Decimal Significant(double value, int count) {
    return DigitsOf(value, std::chars_format::scientific, count - 1);
}
// All digits down to `fraction` places after the point and enough beyond them to round once, correctly.
Decimal Fixed(double value, int fraction) {
    // The count of integer digits, 4 for 1234.5; zero is set apart because its logarithm is not
    // finite.
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    // With two fraction digits 1234.5 asks for 26. The clamp gives tiny values at least one digit
    // and keeps huge ones within DigitsOf's buffer.
    return Significant(value, std::clamp(magnitude + fraction + 20, 1, 400));
}

Decimal FromInteger(int64_t value) {
    Decimal number;
    number.negative = value < 0;
    // Negated as unsigned, since INT64_MIN has no positive int64_t.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    number.Trim();
    return number;
}

std::string IntegerPart(const Decimal& number) {
    if (number.scale <= 0) return "0";
    std::string text;
    for (int i = 0; i < number.scale; ++i) text += number.At(i);
    return text;
}

std::string Grouped(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// Called after rounding, so that -0.001 in F2 gives 0.00; General writes its own sign instead.
std::string Sign(const Decimal& number) {
    return number.negative && !number.isZero() ? "-" : "";
}

// F, N and P: `fraction` digits after the point.
std::string FixedPoint(Decimal number, int fraction, bool group) {
    // 1234.567 with two places has scale 4 and keeps six digits, 1234.57. A carry may raise the
    // scale, so the lines below read it afresh.
    number.Round(number.scale + fraction);
    std::string text = Sign(number) + (group ? Grouped(IntegerPart(number)) : IntegerPart(number));
    if (fraction > 0) text += '.';
    for (int i = 0; i < fraction; ++i) text += number.At(number.scale + i);
    return text;
}

// E: one digit, the point and `fraction` digits, then E+ddd.
std::string Scientific(Decimal number, int fraction, char letter) {
    number.Round(fraction + 1);
    std::string text = Sign(number) + number.At(0);
    if (fraction > 0) text += '.';
    for (int i = 1; i <= fraction; ++i) text += number.At(i);
    // The scale puts the point before the first digit, and E writes one digit ahead of it, hence
    // one less: 1234.5 has scale 4 and gives E+003.
    return text + letter + Exponent(number.isZero() ? 0 : number.scale - 1, 3, true);
}

// G: the significant digits as they are, in exponent form when the point would fall beyond `maxDigits`
// or more than four places before the first digit. A negative zero keeps its sign here.
std::string General(const Decimal& number, int maxDigits, char letter) {
    const std::string sign = number.negative ? "-" : "";
    if (number.isZero()) return sign + "0";
    const int length = static_cast<int>(number.digits.size());
    // 0.0001 has scale -3 and is written out; 0.00001 has scale -4 and becomes 1E-05.
    if (number.scale > maxDigits || number.scale < -3) {
        std::string text = sign + number.digits[0];
        if (length > 1) text += '.' + number.digits.substr(1);
        return text + letter + Exponent(number.scale - 1, 2, true);
    }
    std::string text = sign + IntegerPart(number);
    if (length > number.scale) {
        text += '.';
        for (int i = number.scale; i < length; ++i) text += number.At(i);
    }
    return text;
}

struct Standard {
    char letter = 0;
    int precision = -1;  // -1 when none is given
};

// A letter and up to two digits of precision make a standard format; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
    if (format.size() == 1) return Standard{format[0], -1};
    int precision = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        precision = precision * 10 + (c - '0');
        // Tested digit by digit, so a long run of digits cannot overflow the int.
        if (precision > maxPrecision) BadFormat(format);
    }
    return Standard{format[0], precision};
}

std::string Percent(Decimal number, int fraction) {
    // Two places up for the hundredfold: 0.125 goes from scale 0 to 2 and prints 12.50 % by
    // default.
    number.scale += number.isZero() ? 0 : 2;
    return FixedPoint(number, fraction, true) + " %";
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// The floating formats; `shortest` gives the round-trip digits and `generalDigits` the width of G.
template <class F>
std::string FormatFloating(F value, std::string_view format, int customDigits, int generalDigits) {
    // Comes first because the digit code cannot read inf or nan; the format is then not looked at.
    if (auto text = NonFinite(value)) return *text;
    const auto standard = ParseStandard(format);
    // Rounding first hides binary noise: 0.1 + 0.2 as a double holds 0.30000000000000004, but
    // fifteen digits make it 0.3, however many places the format has.
    if (!standard) return internal::CustomNumber(Significant(value, customDigits), format);
    const int p = standard->precision;
    switch (standard->letter) {
        case 'R':
        case 'r': {
            const Decimal number = Shortest(value);
            // The limit grows with the digits, so a 17-digit integer is written out while 1E+15,
            // one digit with scale 16, goes exponential.
            return General(number, std::max(static_cast<int>(number.digits.size()), generalDigits), 'E');
        }
        case 'G':
        case 'g': {
            const char letter = standard->letter == 'G' ? 'E' : 'e';
            if (p <= 0) {
                const Decimal number = Shortest(value);
                return General(number, std::max(static_cast<int>(number.digits.size()), generalDigits), letter);
            }
            // Here the precision is also the limit for exponent form: 1234.5 in G3 gives 1.23E+03.
            return General(Significant(value, p), p, letter);
        }
        case 'F':
        case 'f': return FixedPoint(Fixed(value, p < 0 ? 2 : p), p < 0 ? 2 : p, false);
        case 'N':
        case 'n': return FixedPoint(Fixed(value, p < 0 ? 2 : p), p < 0 ? 2 : p, true);
        case 'P':
        // Two more places, since the percent shift brings them ahead of the point.
        case 'p': return Percent(Fixed(value, (p < 0 ? 2 : p) + 2), p < 0 ? 2 : p);
        case 'E':
        case 'e': return Scientific(Significant(value, (p < 0 ? 6 : p) + 1), p < 0 ? 6 : p, standard->letter);
        default: BadFormat(format);
    }
}

std::string Hex(int64_t value, int digits, bool upper) {
    // Negative values that fit 32 bits print as 32-bit two's complement, as the game's ints are.
    const uint64_t bits = value < 0 && value >= INT32_MIN ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
    std::string text = upper ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (format.empty()) format = "R";
    return FormatFloating(value, format, doubleCustomDigits, doubleGeneralDigits);
}

std::string FormatSingle(float value, std::string_view format) {
    if (format.empty()) format = "R";
    if (auto text = NonFinite(value)) return *text;
    const auto standard = ParseStandard(format);
    if (!standard) return internal::CustomNumber(Significant(static_cast<double>(value), singleCustomDigits), format);
    const char letter = standard->letter;
    // Handled before the value is widened, as Shortest must see the float; the other standard
    // formats work from the same value as a double.
    if (letter == 'R' || letter == 'r' || ((letter == 'G' || letter == 'g') && standard->precision <= 0)) {
        const Decimal number = Shortest(value);
        const int width = std::max(static_cast<int>(number.digits.size()), singleGeneralDigits);
        return General(number, width, letter == 'g' ? 'e' : 'E');
    }
    return FormatFloating(static_cast<double>(value), format, singleCustomDigits, singleGeneralDigits);
}

std::string FormatInteger(int64_t value, std::string_view format) {
    const Decimal number = FromInteger(value);
    if (format.empty()) return std::to_string(value);
    const auto standard = ParseStandard(format);
    if (!standard) return internal::CustomNumber(number, format);
    const int p = standard->precision;
    switch (standard->letter) {
        case 'D':
        case 'd': {
            // IntegerPart puts back the zeros that Trim took: 1200 is held as 12 with scale 4.
            std::string digits = number.isZero() ? "0" : IntegerPart(number);
            if (static_cast<int>(digits.size()) < p) digits.insert(0, static_cast<std::size_t>(p) - digits.size(), '0');
            return Sign(number) + digits;
        }
        case 'X':
        case 'x': return Hex(value, p, standard->letter == 'X');
        case 'G':
        case 'g': {
            const char letter = standard->letter == 'G' ? 'E' : 'e';
            if (p <= 0) return std::to_string(value);
            Decimal rounded = number;
            // 12345 in G2 keeps 12 with scale 5, beyond the limit of 2, and prints 1.2E+04.
            rounded.Round(p);
            rounded.negative = rounded.negative && !rounded.isZero();
            return General(rounded, p, letter);
        }
        case 'F':
        case 'f': return FixedPoint(number, p < 0 ? 2 : p, false);
        case 'N':
        case 'n': return FixedPoint(number, p < 0 ? 2 : p, true);
        case 'P':
        case 'p': return Percent(number, p < 0 ? 2 : p);
        case 'E':
        case 'e': return Scientific(number, p < 0 ? 6 : p, standard->letter);
        // R also ends here: integers have no round-trip format.
        default: BadFormat(format);
    }
}

}  // namespace mv8k::engine::text
