/*
 * Checks composite formatting, where numbered items in braces are replaced by arguments, and the
 * text forms of the values that can be passed in. Each item may carry a width and a format, and
 * the format is handed on to the rules for the argument's type. Malformed composites, missing
 * arguments and unsuitable formats all end in a Fault.
 */
#include "engine/core/text/text_format.h"

#include <cmath>

#include <gtest/gtest.h>

namespace mv8k::engine::text {
namespace {

TEST(TextFormat, FillsTheGamesCompositeFormats) {
    // Item 2 turns 0.5 into 50.00% because the percent sign in its format multiplies by 100.
    EXPECT_EQ(Format("Finish step \"{0}\" with time {1:0.00ms}; Total progress: {2:0.00%}", "Load", 12.3456, 0.5),
              "Finish step \"Load\" with time 12.35ms; Total progress: 50.00%");
    EXPECT_EQ(Format("Module construct time: {0:0.00}ms", 3.14159), "Module construct time: 3.14ms");
    EXPECT_EQ(Format("{0}#{1}", "EngineHandler", 1), "EngineHandler#1");
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 47, 5, 0), "47:05:00");
    EXPECT_EQ(Format("{0:00}:{1:00}.{2:00}", 1, 2, 3), "01:02.03");
    EXPECT_EQ(Format("vehicle_{0:D2}", 1), "vehicle_01");
    EXPECT_EQ(Format("Complete storyline level {0:00}", -1), "Complete storyline level -01");
    EXPECT_EQ(Format("Error {0}\n{1}", 404, "body"), "Error 404\nbody");
    EXPECT_EQ(Format("{0}/{1}", 6, 10), "6/10");
    // An empty Value writes nothing, and booleans are capitalised.
    EXPECT_EQ(Format("{0} {1} [{2}]", true, false, Value()), "True False []");
    EXPECT_EQ(Format("{0}{0}", 0.1f), "0.10.1");
    // 0.4567 * 1000 is about 456.7, cut to 456 and divided to 45.6. Widened to double on the way,
    // it would print as 45.599998474121094.
    EXPECT_EQ(Format("{0}%", std::floor(0.4567f * 10 * 100) / 10), "45.6%");  // a float keeps its own digits
}

TEST(TextFormat, AlignsAndEscapes) {
    // A negative width pads on the right, a positive one on the left.
    EXPECT_EQ(Format("{0,-8}|", "ab"), "ab      |");
    EXPECT_EQ(Format("{0,5}|", 42), "   42|");
    // The format is applied first, giving "07", and the padding then fills up to four. The space
    // before the width is allowed.
    EXPECT_EQ(Format("{0, -4:00}|", 7), "07  |");
    EXPECT_EQ(Format("{0,3}|", "é"), "  é|");  // width counts characters, not bytes
    // The outer pairs are escaped braces and the inner pair is the item.
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("}}{{"), "}{");
}

TEST(TextFormat, MalformedCompositesAreFaults) {
    // One argument is passed each time, so item 0 exists and the fault comes from the form of the
    // composite.
    for (const char* composite : {"{0", "{a}", "}", "x { 0}", "{0,}", "{0:{1}}", "{-1}", "{0 x}"})
        EXPECT_THROW(Format(composite, 1), Fault) << composite;
    // This composite is well formed, but only item 0 was given.
    EXPECT_THROW(Format("{1}", 1), Fault);
    EXPECT_THROW(Format("{0:D2}", 1.5), Fault);
}

TEST(TextFormat, WritesOtherValues) {
    EXPECT_EQ(Value(0.1).ToString(), "0.1");
    EXPECT_EQ(Value(1e-5).ToString(), "1E-05");
    EXPECT_EQ(Value("text").ToString(), "text");
    EXPECT_EQ(Value(Color{1, 0.5f, 0, 1}).ToString(), "RGBA(1.000, 0.500, 0.000, 1.000)");
    EXPECT_EQ(Value(glm::vec3(1, 2.5f, -3)).ToString(), "(1.00, 2.50, -3.00)");
    // The format applies to each component in turn, inside the brackets.
    EXPECT_EQ(FormatValue(Value(glm::vec2(1, 2)), "0.0"), "(1.0, 2.0)");
    EXPECT_EQ(Value(TimeSpan::FromSeconds(61.5)).ToString(), "00:01:01.5000000");
    EXPECT_EQ(Value(DateTime::Create(2026, 12, 28, 20, 39, 58)).ToString(), "12/28/2026 20:39:58");
}

// Shared by the date and the time span tables.
struct DateCase {
    const char* format;
    const char* expected;
};

TEST(TextFormat, WritesDates) {
    // A tick is 100 ns, so 123 ms plus 4567 ticks makes the fraction .1234567, with a different
    // digit in each of the seven places.
    const DateTime date = DateTime::Create(2026, 12, 28, 20, 39, 58, 123, DateTimeKind::Utc).AddTicks(4567);
    const DateCase cases[] = {
        {"", "12/28/2026 20:39:58"},
        {"O", "2026-12-28T20:39:58.1234567Z"},
        {"s", "2026-12-28T20:39:58"},
        {"u", "2026-12-28 20:39:58Z"},
        {"d", "12/28/2026"},
        {"D", "Monday, 28 December 2026"},
        {"t", "20:39"},
        {"T", "20:39:58"},
        {"yyyy-MM-dd", "2026-12-28"},
        {"HH:mm:ss.fff", "20:39:58.123"},
        {"dd.MM.yy H:m:s", "28.12.26 20:39:58"},
        {"ddd, MMM d", "Mon, Dec 28"},
        {"hh:mm tt", "08:39 PM"},
        {"'Day' d 'of' MMMM", "Day 28 of December"},
        {"%d", "28"},
        {"yyyy\\y", "2026y"},
        {"%K", "Z"},
        {"zzz", "+00:00"},
        {"fffffff FFFFFFF", "1234567 1234567"},
    };
    // A single letter names a whole standard format: "d" is the full short date. The percent sign
    // makes it a custom field instead, so "%d" is just the day, 28.
    for (const auto& c : cases) EXPECT_EQ(FormatDate(date, c.format), c.expected) << c.format;
    // F drops trailing zeros, and with no fraction left the dot before it goes as well.
    EXPECT_EQ(FormatDate(DateTime::Create(2026, 1, 2, 3, 4, 5), "ss.FFF"), "05");
    // A date created without a kind has no zone to write, unlike the UTC date above with its Z.
    EXPECT_EQ(FormatDate(DateTime::Create(2026, 1, 2), "%K"), "");
    EXPECT_THROW(FormatDate(date, "Q"), Fault);
}

TEST(TextFormat, WritesTimeSpans) {
    // One day, 02:03:04 and half a second, as 5,000,000 ticks are 0.5 s.
    const TimeSpan span{TimeSpan::ticksPerDay + 2 * TimeSpan::ticksPerHour + 3 * TimeSpan::ticksPerMinute +
                        4 * TimeSpan::ticksPerSecond + 5'000'000};
    const DateCase cases[] = {
        {"", "1.02:03:04.5000000"},   {"c", "1.02:03:04.5000000"},  {"g", "1:2:03:04.5"}, {"G", "1:02:03:04.5000000"},
        {"hh\\:mm\\:ss", "02:03:04"}, {"mm':'ss'.'ff", "03:04.50"}, {"d\\.hh", "1.02"},   {"%s", "4"},
    };
    // "c" equals the plain form. "g" trims the hour and the fraction, while "G" keeps two-digit
    // hours and all seven decimals.
    for (const auto& c : cases) EXPECT_EQ(FormatTimeSpan(span, c.format), c.expected) << c.format;
    // A zero fraction is left out entirely, though any other is written with seven digits.
    EXPECT_EQ(FormatTimeSpan(-TimeSpan::FromSeconds(1), ""), "-00:00:01");
    EXPECT_EQ(FormatTimeSpan(-TimeSpan::FromSeconds(1), "g"), "-0:00:01");
    EXPECT_EQ(FormatTimeSpan(-TimeSpan::FromSeconds(61), "mm\\:ss"), "01:01");  // custom formats carry no sign
    EXPECT_THROW(FormatTimeSpan(span, "hh:mm"), Fault);                         // an unescaped separator
    EXPECT_THROW(FormatTimeSpan(span, "x"), Fault);
}

}  // namespace
}  // namespace mv8k::engine::text
