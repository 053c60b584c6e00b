/*
 * Checks calendar dates and time spans counted in ticks of 100 nanoseconds: their parts,
 * arithmetic, conversion between UTC and local time, and text form. The tests share a fixture that
 * fixes the time zone, because local results would otherwise depend on the machine. Much of the
 * checking concerns edges: leap years, month ends, rounding to milliseconds, the first and last
 * date, and the spring clock change.
 */
#include "engine/core/time/date_time.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "support/time_zone.h"

namespace mv8k::engine {
namespace {

// Runs each test in Central European time (+01:00, +02:00 in summer).
class DateTimeTest : public testing::Test {
    // POSIX zone strings count hours west of Greenwich, so CET-1 lies one hour east. Summer time
    // runs from the last Sunday in March, at 02:00 by default, to the last Sunday in October at
    // 03:00.
    test::TimeZone _zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime::Create(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc);
}

TEST_F(DateTimeTest, ReadsThePartsOfADate) {
    const DateTime date = DateTime::Create(2026, 12, 28, 20, 39, 58, 123);
    EXPECT_EQ(date.year(), 2026);
    EXPECT_EQ(date.month(), 12);
    EXPECT_EQ(date.day(), 28);
    EXPECT_EQ(date.hour(), 20);
    EXPECT_EQ(date.minute(), 39);
    EXPECT_EQ(date.second(), 58);
    EXPECT_EQ(date.millisecond(), 123);
    EXPECT_EQ(date.dayOfWeek(), DayOfWeek::Monday);
    // 2026 has 365 days, and December 28 is three days before the last: 365 - 3 = 362.
    EXPECT_EQ(date.dayOfYear(), 362);
    EXPECT_EQ(date.date(), DateTime::Create(2026, 12, 28));
    // 20:39:58 is 74,398 seconds, so with the 123 milliseconds the span is 74,398,123
    // milliseconds.
    EXPECT_EQ(date.timeOfDay(), TimeSpan::FromMilliseconds(((20 * 60 + 39) * 60 + 58) * 1000.0 + 123));
    EXPECT_EQ(DateTime::MinValue().dayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue().year(), 9999);
    // A century year divisible by 400 is a leap year: 31 + 29 = 60.
    EXPECT_EQ(DateTime::Create(2000, 2, 29).dayOfYear(), 60);
}

TEST_F(DateTimeTest, RefusesDatesThatDoNotExist) {
    EXPECT_NO_THROW(DateTime::Create(2000, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it has no February 29.
    EXPECT_THROW(DateTime::Create(1900, 2, 29), Fault);
    EXPECT_THROW(DateTime::Create(2026, 13, 1), Fault);
    EXPECT_THROW(DateTime::Create(0, 1, 1), Fault);
    EXPECT_THROW(DateTime::Create(2026, 1, 1, 24), Fault);
    // One tick past either end of the range is refused instead of wrapping around.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Fault);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan{1}, Fault);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), Fault);
}

TEST_F(DateTimeTest, AddsTimeKeepingTheKind) {
    const DateTime start = Utc(2024, 1, 31, 12);
    // February has no 31st, so the day is clamped to the month's last.
    EXPECT_EQ(start.AddMonths(1), Utc(2024, 2, 29, 12));
    EXPECT_EQ(start.AddMonths(-2), Utc(2023, 11, 30, 12));
    // The year is added first, giving 2025-01-31. The month step then clamps to 28, as 2025 is not
    // a leap year.
    EXPECT_EQ(start.AddYears(1).AddMonths(1), Utc(2025, 2, 28, 12));
    EXPECT_EQ(start.AddDays(1.5), Utc(2024, 2, 2, 0));
    EXPECT_EQ(start.AddHours(-13), Utc(2024, 1, 30, 23));
    EXPECT_EQ(start.AddMinutes(90), Utc(2024, 1, 31, 13, 30));
    // 1000.4 milliseconds round to 1000, so exactly one second is added.
    EXPECT_EQ(start.AddSeconds(1.0004).ticks - start.ticks, TimeSpan::ticksPerSecond);  // whole milliseconds
    // 2.6 rounds to the nearest millisecond, 3, and is not cut to 2.
    EXPECT_EQ(start.AddMilliseconds(2.6).ticks - start.ticks, 3 * TimeSpan::ticksPerMillisecond);
    EXPECT_EQ(start.AddDays(1).kind, DateTimeKind::Utc);
    EXPECT_EQ((start + TimeSpan::FromHours(1)).kind, DateTimeKind::Utc);
    EXPECT_EQ(Utc(2024, 3, 1) - Utc(2024, 2, 1), TimeSpan::FromDays(29));
}

TEST_F(DateTimeTest, ConvertsBetweenUtcAndLocalTime) {
    const DateTime winter = Utc(2026, 1, 15, 10);
    const DateTime summer = Utc(2026, 7, 15, 10);
    EXPECT_EQ(winter.ToLocalTime().hour(), 11);
    EXPECT_EQ(summer.ToLocalTime().hour(), 12);
    EXPECT_EQ(summer.ToLocalTime().kind, DateTimeKind::Local);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().kind, DateTimeKind::Utc);
    // An unspecified time is read as UTC when made local and as local when made universal.
    const DateTime unspecified = DateTime::Create(2026, 7, 15, 10);
    // The same 10:00 gives 12 or 8, because each conversion assumes the opposite starting zone and
    // the summer offset is two hours.
    EXPECT_EQ(unspecified.ToLocalTime().hour(), 12);
    EXPECT_EQ(unspecified.ToUniversalTime().hour(), 8);
    EXPECT_EQ(summer.ToLocalTime().LocalOffset(), TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0), Utc(1970, 1, 1));
    EXPECT_EQ(Utc(1969, 12, 31, 23, 59).ToUnixMilliseconds(), -60'000);
    // The local reading is 00:59 on January 1, 1970. The offset must be taken off again before
    // counting from the epoch.
    EXPECT_EQ(Utc(1969, 12, 31, 23, 59).ToLocalTime().ToUnixMilliseconds(), -60'000);
}

TEST_F(DateTimeTest, WritesTheRoundTripText) {
    // 1,234,567 ticks are 0.1234567 seconds, which fills all seven decimals of the text.
    const DateTime utc = Utc(2026, 12, 28, 20, 39).AddSeconds(58).AddTicks(1'234'567);
    EXPECT_EQ(utc.ToRoundTripString(), "2026-12-28T20:39:58.1234567Z");
    EXPECT_EQ(utc.ToLocalTime().ToRoundTripString(), "2026-12-28T21:39:58.1234567+01:00");
    EXPECT_EQ(Utc(2021, 5, 1, 10).ToLocalTime().ToRoundTripString(), "2021-05-01T12:00:00.0000000+02:00");
    EXPECT_EQ(DateTime::Create(2021, 5, 1, 10).ToRoundTripString(), "2021-05-01T10:00:00.0000000");
    // A default DateTime is tick zero with no zone, so the text ends without a suffix.
    EXPECT_EQ(DateTime().ToRoundTripString(), "0001-01-01T00:00:00.0000000");
}

TEST_F(DateTimeTest, ParsesTextsWithAZoneIntoLocalTime) {
    const auto zulu = DateTime::Parse("2021-05-01T10:00:00.0000000Z");
    ASSERT_TRUE(zulu);
    // The Z is used to find the moment, but the result is handed out in local time: 10:00 UTC
    // becomes 12:00.
    EXPECT_EQ(zulu->kind, DateTimeKind::Local);
    EXPECT_EQ(zulu->hour(), 12);
    EXPECT_EQ(zulu->ToUniversalTime(), Utc(2021, 5, 1, 10));

    const auto offset = DateTime::Parse("2021-05-01T10:00:00+01:00");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->ToUniversalTime(), Utc(2021, 5, 1, 9));
    // The offset may lack its colon. Being west of Greenwich, it is added to reach UTC: 10:00 +
    // 5:30 = 15:30.
    EXPECT_EQ(DateTime::Parse("2021-05-01T10:00:00-0530")->ToUniversalTime(), Utc(2021, 5, 1, 15, 30));

    const auto plain = DateTime::Parse(" 2021-05-01 10:00:00.5 ");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kind, DateTimeKind::Unspecified);
    EXPECT_EQ(*plain, DateTime::Create(2021, 5, 1, 10, 0, 0, 500));
    EXPECT_EQ(DateTime::Parse("2021-05-01"), DateTime::Create(2021, 5, 1));
    EXPECT_EQ(DateTime::Parse("5/1/2021 10:00"), DateTime::Create(2021, 5, 1, 10));
    // Digits past the seventh are dropped, not rounded, or the last tick digit would be 8.
    EXPECT_EQ(DateTime::Parse("2021-05-01T10:00:00.123456789"), DateTime::Create(2021, 5, 1, 10).AddTicks(1'234'567));

    // Besides malformed text, this refuses an hour without minutes, an offset of 15 hours, and a
    // last date whose -01:00 would push the UTC moment into the year 10000.
    for (const char* bad : {"", "hello", "2021-13-01", "2021-02-29", "2021-05-01T25:00", "2021-05-01T10:00:00Zx",
                            "2021-05-01T10", "0000-01-01", "2021-05-01T10:00+15:00", "12/31/9999 23:59:59-01:00"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST_F(DateTimeTest, RoundTripsEveryKind) {
    // 00:59 UTC is 01:59 local, a minute before clocks jump from 02:00 to 03:00. The unspecified
    // copy reads 00:59 as local time, so both sides of its comparison become 23:59 UTC the day
    // before.
    const DateTime utc = Utc(2026, 3, 29, 0, 59).AddTicks(7);  // just before the spring change
    for (const DateTime date : {utc, utc.ToLocalTime(), DateTime{utc.ticks, DateTimeKind::Unspecified}}) {
        const auto read = DateTime::Parse(date.ToRoundTripString());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ToUniversalTime(), date.ToUniversalTime()) << date.ToRoundTripString();
    }
}

TEST_F(DateTimeTest, MeasuresTimeSpans) {
    const TimeSpan span = -(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                            TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5));
    // Every part carries the sign of the whole span, so the parts add up to it again.
    EXPECT_EQ(span.days(), -1);
    EXPECT_EQ(span.hours(), -2);
    EXPECT_EQ(span.minutes(), -3);
    EXPECT_EQ(span.seconds(), -4);
    EXPECT_EQ(span.milliseconds(), -5);
    EXPECT_NEAR(span.totalHours(), -26.0511125, 1e-6);
    // The total is about -1563.07 minutes; the cast cuts toward zero.
    EXPECT_EQ(static_cast<int>(span.totalMinutes()), -1563);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0006).ticks, TimeSpan::ticksPerMillisecond);  // whole milliseconds
    // -0.6 milliseconds rounds to -1, mirroring the positive case.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0006).ticks, -TimeSpan::ticksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(90.0004).totalMilliseconds(), 90'000);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), Fault);
    EXPECT_THROW(TimeSpan::FromDays(1e20), Fault);
    // The smallest tick count has no positive counterpart in 64 bits, so the text cannot come from
    // simply negating it.
    EXPECT_EQ(TimeSpan{INT64_MIN}.ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
}  // namespace mv8k::engine
