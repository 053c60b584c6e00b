/*
 * Runs ConvertTo over a table of single conversions and compares each result with the expected
 * value, or expects a Fault where the table holds none. The rows together fix the rule for
 * numbers, booleans, texts, absent values, colours and vectors. A second test reads the message of
 * a failed cast.
 */
#include "binding/delegates/value_converter.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding_fixture.h"

namespace mv8k::binding {
namespace {

using engine::Color;
using engine::Fault;
using engine::Value;

// Each row converts one value; `expected` none means the conversion must fail with a Fault.
struct Row {
    const char* what;
    std::function<Value()> convert;
    Value expected;
};

// Delays the conversion until the loop calls it, so a Fault is thrown inside the checks and not
// while the table is being built. The result is wrapped in a Value again, which lets rows with
// different target types share one table.
template <class T>
std::function<Value()> To(Value value) {
    return [value] { return engine::ToValue<T>(ConvertTo<T>(value)); };
}

class ValueConverterTest : public BindingFixture {};

TEST_F(ValueConverterTest, ConvertsByTheOneRule) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Numbers that do not fit an int fail instead of wrapping: 1e10 and 2 to the power of 40 both
    // throw. Text is trimmed, the case of a boolean word is ignored, and the comma in 1,000.5 is
    // taken as a digit separator. An absent source is no failure but gives the target's zero
    // value, while colours, vectors and time spans do not turn into one another or into numbers.
    const Row rows[] = {
        {"float to int, half to even", To<int>(Value(2.5)), Value(2)},
        {"float to int, half to even up", To<int>(Value(3.5)), Value(4)},
        {"float to int, negative half", To<int>(Value(-2.5)), Value(-2)},
        {"float to int, small negative", To<int>(Value(-0.5)), Value(0)},
        {"float to int, out of range", To<int>(Value(1e10)), Value()},
        {"NaN to int", To<int>(Value(nan)), Value()},
        {"NaN to bool", To<bool>(Value(nan)), Value(true)},
        {"int to bool", To<bool>(Value(7)), Value(true)},
        {"zero to bool", To<bool>(Value(0)), Value(false)},
        {"bool to float", To<float>(Value(true)), Value(1.0)},
        {"bool to int", To<int>(Value(false)), Value(0)},
        {"int to float", To<float>(Value(3)), Value(3.0)},
        {"wide int to int", To<int>(Value(int64_t{1} << 40)), Value()},
        {"text to int", To<int>(Value(" 12 ")), Value(12)},
        {"text to bool", To<bool>(Value(" tRUE ")), Value(true)},
        {"bad text to bool", To<bool>(Value("yes")), Value()},
        {"bad text to int", To<int>(Value("12a")), Value()},
        {"text to float", To<float>(Value("1,000.5")), Value(1000.5)},
        {"bool to text", To<std::string>(Value(true)), Value("True")},
        {"int to text", To<std::string>(Value(42)), Value("42")},
        {"none to int", To<int>(Value()), Value(0)},
        {"none to bool", To<bool>(Value()), Value(false)},
        {"none to colour", To<Color>(Value()), Value(Color{0, 0, 0, 0})},
        {"none to vector", To<glm::vec3>(Value()), Value(glm::vec3(0))},
        {"colour to itself", To<Color>(Value(Color{1, 0, 0, 1})), Value(Color{1, 0, 0, 1})},
        {"colour to vector", To<glm::vec3>(Value(Color{1, 0, 0, 1})), Value()},
        {"vector2 to vector3", To<glm::vec3>(Value(glm::vec2(1, 2))), Value()},
        {"time span to float", To<float>(Value(engine::TimeSpan::FromSeconds(1))), Value()},
        {"int to colour", To<Color>(Value(1)), Value()},
        {"int to any", To<Value>(Value(5)), Value(5)},
        {"text 12 as int", To<int>(Value("12")), Value(12)},
        {"text 12 as colour", To<Color>(Value("12")), Value()},
    };
    for (const Row& row : rows) {
        // None marks a failing row, so the table cannot hold a conversion that succeeds with none.
        if (row.expected.isNone()) {
            EXPECT_THROW(row.convert(), Fault) << row.what;
            continue;
        }
        // Starts as none, so if the conversion throws unexpectedly, the comparison below fails as
        // well and names the same row.
        Value result;
        EXPECT_NO_THROW(result = row.convert()) << row.what;
        EXPECT_EQ(result, row.expected) << row.what << ": " << result.ToString();
    }
}

TEST_F(ValueConverterTest, AFailedCastNamesBothTypes) {
    // Caught by hand because EXPECT_THROW checks only the type of the exception, and this test is
    // about its text. The message uses the engine's names for the two types, not the C++ ones.
    try {
        ConvertTo<Color>(Value(glm::vec2(1, 2)));
        // Reached only if the conversion does not throw.
        FAIL() << "a vector is no colour";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("Invalid cast from 'vector2' to 'colour'"));
    }
}

}  // namespace
}  // namespace mv8k::binding
