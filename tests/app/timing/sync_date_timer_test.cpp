/*
 * Checks a clock that is set to a known date and then carried forward by a local tick counter,
 * along with the conversions between seconds and ticks. ManualTimer stands in for the local
 * counter, so time moves just when a test calls Advance or writes ticks.
 */
#include "app/timing/sync_date_timer.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "app/timing/sync_timer_utils.h"
#include "app/timing/system_local_timer.h"

namespace mv8k::app {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

struct ManualTimer : ILocalTimer {
    int64_t ticks = 0;
    int64_t now() const override { return ticks; }
    void Advance(double seconds) { ticks += SyncTimerUtils::SecondsToTicks(seconds); }
};

// 2026-03-01 12:00:00 UTC.
constexpr DateTime noon{639'079'632'000'000'000, DateTimeKind::Utc};

class SyncDateTimerTest : public testing::Test {
protected:
    // Must be declared before clock, which is constructed from it; the two share the timer, so
    // advancing it here moves the clock.
    std::shared_ptr<ManualTimer> local = std::make_shared<ManualTimer>();
    SyncDateTimer clock{local};
};

TEST_F(SyncDateTimerTest, ReadsTheSyncTimePlusLocalTimeElapsedSince) {
    local->ticks = 5'000;
    EXPECT_FALSE(clock.synced());
    EXPECT_EQ(clock.now().ticks, 5'000);

    clock.Sync(noon);
    local->Advance(90);
    EXPECT_TRUE(clock.synced());
    EXPECT_EQ(clock.now(), noon + TimeSpan::FromSeconds(90));
    EXPECT_EQ(clock.now().kind, DateTimeKind::Utc);
    EXPECT_EQ(clock.elapsedTicksFromSync(), 90 * TimeSpan::ticksPerSecond);

    // A reading taken 2 s before: the clock is 2 s ahead of the sync time at once, and may jump back.
    clock.Sync(noon, local->ticks - SyncTimerUtils::SecondsToTicks(2));
    EXPECT_EQ(clock.now(), noon + TimeSpan::FromSeconds(2));
}

TEST_F(SyncDateTimerTest, ElapsedAndLeftSeconds) {
    clock.Sync(noon);
    const DateTime later = noon + TimeSpan::FromSeconds(30);
    EXPECT_FLOAT_EQ(SyncTimerUtils::GetLeftSeconds(clock, later), 30.0f);
    EXPECT_FLOAT_EQ(SyncTimerUtils::GetElapsedSeconds(clock, later), -30.0f);
    local->Advance(45);
    // 15 s past the target, the seconds left stop at 0 instead of going to -15, while elapsed
    // seconds keep their sign on both sides.
    EXPECT_EQ(SyncTimerUtils::GetLeftSeconds(clock, later), 0.0f);
    EXPECT_FLOAT_EQ(SyncTimerUtils::GetElapsedSeconds(clock, later), 15.0f);
}

TEST(SyncTimerUtilsTest, ConvertsBetweenSecondsAndTicks) {
    EXPECT_EQ(SyncTimerUtils::SecondsToTicks(1.5), 15'000'000);
    // Fractions of a tick are cut off toward zero: -0.5 ticks becomes 0, and -20,000,000.9 becomes
    // -20,000,000. NaN gives 0, and values too large for int64_t stop at its limits.
    EXPECT_EQ(SyncTimerUtils::SecondsToTicks(-0.00000005), 0);
    EXPECT_EQ(SyncTimerUtils::SecondsToTicks(-2.00000009), -20'000'000);
    EXPECT_EQ(SyncTimerUtils::TicksToSeconds(10'000'000), 1.0);
    EXPECT_EQ(SyncTimerUtils::SecondsToTicks(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SyncTimerUtils::SecondsToTicks(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SyncTimerUtils::SecondsToTicks(-1e300), std::numeric_limits<int64_t>::min());
}

TEST(SystemLocalTimerTest, CountsDeviceTimeSinceItWasMade) {
    DateTime device = noon;
    // The lambda reads device by reference, so each assignment below is what the timer sees next.
    // Going 1 s behind the starting point gives a negative count, not 0.
    SystemLocalTimer timer([&] { return device; });
    EXPECT_EQ(timer.now(), 0);
    device = device + TimeSpan::FromSeconds(3);
    EXPECT_EQ(timer.now(), 3 * TimeSpan::ticksPerSecond);
    device = noon - TimeSpan::FromSeconds(1);  // the device clock was set back
    EXPECT_EQ(timer.now(), -TimeSpan::ticksPerSecond);
}

}  // namespace
}  // namespace mv8k::app
