/*
 * Runs tables of values and format strings through the number formatters and compares the exact
 * text. Doubles, singles and integers have separate entry points because the type decides the
 * digits shown and the formats accepted. Formats that do not suit the number must throw a Fault.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/text/text_format.h"

namespace mv8k::engine::text {
namespace {

// An empty format asks for the plain text.
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Some rows show rules that are easy to break. Plain -0.0 keeps its sign, but -0.001 under "0.00"
// rounds to zero and loses it. A comma after the last digit place divides by 1000, so 1234567
// under "#,##0,K" becomes 1234.567 and then "1,235K". The zero section is chosen after rounding,
// so 0.001 under "0;(0);zero" gives "zero". A quoted percent sign is plain text and does not
// multiply by 100.
TEST(NumberFormat, WritesDoublesAsTheInvariantCultureDoes) {
    const DoubleCase cases[] = {
        // The plain text is the shortest round-trip form, exponential beyond 15 integer digits or below 1E-04.
        {0.1, "", "0.1"},
        {123.456, "", "123.456"},
        {1e-5, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {-60, "", "-60"},
        {-0.0, "", "-0"},
        {1.0 / 3, "", "0.3333333333333333"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {12345678901234567890.0, "", "1.2345678901234567E+19"},
        {0.1 + 0.2, "G15", "0.3"},
        {0.1, "G17", "0.10000000000000001"},
        {1e-7, "G15", "1E-07"},
        {123456, "G3", "1.23E+05"},
        // Custom formats round the 15-digit value half away from zero.
        {1.5, "0.00", "1.50"},
        {0.125, "0.00", "0.13"},
        {2.345, "0.00", "2.35"},
        {99.995, "0.00", "100.00"},
        {-2.5, "0", "-3"},
        {-0.001, "0.00", "0.00"},
        {12.3456, "0.00ms", "12.35ms"},
        {0.4567, "0.00%", "45.67%"},
        {0.5, "0%", "50%"},
        {1.0, "0.#", "1"},
        {1.04, "0.#", "1"},
        {1.25, "0.#", "1.3"},
        {0.5, "#.##", ".5"},
        {0.4, "#", ""},
        {0.5, "#", "1"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567, "#,##0,K", "1,235K"},
        {1234567, "0,,", "1"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {5, "0'%'", "5%"},
        {5, "0\\#", "5#"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0);zero", "5"},
        {0.001, "0;(0);zero", "zero"},
        {1e15, "0", "1000000000000000"},
        // Standard formats.
        {1500, "N", "1,500.00"},
        {1234.5, "N0", "1,235"},
        {-1234567.125, "N2", "-1,234,567.13"},
        {3.14159, "F2", "3.14"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.5, "P", "50.00 %"},
        {0.12345, "P1", "12.3 %"},
        {1234.5678, "E2", "1.23E+003"},
        {0.0, "E", "0.000000E+000"},
        {std::nan(""), "0.00", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "N", "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, WritesSinglesWithTheirOwnShortestDigits) {
    EXPECT_EQ(FormatSingle(0.1f, ""), "0.1");
    EXPECT_EQ(FormatSingle(45.6f, ""), "45.6");
    // This and 16777216 both have eight integer digits, but 1e7 has a single significant one and
    // goes exponential, while the other needs all eight and is written out.
    EXPECT_EQ(FormatSingle(1e7f, ""), "1E+07");
    EXPECT_EQ(FormatSingle(16777216.0f, ""), "16777216");
    EXPECT_EQ(FormatSingle(0.1f, "0.00"), "0.10");
    EXPECT_EQ(FormatSingle(1.0f / 3, "0.000000000"), "0.333333300");  // seven digits before the custom format
    // The same float widened to double shows its binary value.
    EXPECT_EQ(FormatNumber(45.6f, ""), "45.599998474121094");
}

struct IntegerCase {
    int64_t value;
    const char* format;
    const char* expected;
};

// Hex writes -1 as eight digits, not sixteen, although the argument has 64 bits. D pads the digits
// and leaves the sign out of the count, so -5 under D2 is "-05". INT64_MIN has no positive
// counterpart in 64 bits, so negating it before writing the digits would overflow.
TEST(NumberFormat, WritesIntegers) {
    const IntegerCase cases[] = {
        {5, "", "5"},
        {-5, "", "-5"},
        {5, "00", "05"},
        {-1, "00", "-01"},
        {7, "D2", "07"},
        {7, "D3", "007"},
        {-5, "D2", "-05"},
        {123, "D", "123"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {1500, "N0", "1,500"},
        {-1234567, "N0", "-1,234,567"},
        {1500, "N", "1,500.00"},
        {1500, "F2", "1500.00"},
        {1, "P0", "100 %"},
        {123456, "G3", "1.23E+05"},
        {123456789, "G", "123456789"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#", ""},
        {0, "0", "0"},
        {42, "0000", "0042"},
        {INT64_MIN, "", "-9223372036854775808"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatInteger(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, RefusesFormatsThatDoNotFitTheNumber) {
    EXPECT_THROW(FormatNumber(1.5, "D2"), Fault);
    EXPECT_THROW(FormatNumber(1.5, "X"), Fault);
    // R is accepted for doubles above but not for integers.
    EXPECT_THROW(FormatInteger(1, "R"), Fault);
    EXPECT_THROW(FormatInteger(1, "Q"), Fault);
    // D itself suits integers, as D3 shows above; it is the precision of 100 that is refused.
    EXPECT_THROW(FormatInteger(1, "D100"), Fault);
}

}  // namespace
}  // namespace mv8k::engine::text
