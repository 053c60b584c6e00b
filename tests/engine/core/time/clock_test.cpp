/*
 * Checks the two clocks that can stand behind Clock::Current(): the system's and a fake one moved
 * by hand. Install and Reset change process-wide state, so each test sets the clock it needs.
 */
#include "engine/core/time/clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include "engine/core/fault.h"

namespace mv8k::engine {
namespace {

TEST(Clock, SystemClockReadsTheDeviceTime) {
    Clock::Reset();
    const Clock& clock = Clock::Current();
    const DateTime now = clock.utcNow();
    EXPECT_EQ(now.kind, DateTimeKind::Utc);
    // time() gives whole seconds, hence the tolerance of two.
    EXPECT_NEAR(static_cast<double>(now.ToUnixMilliseconds()) / 1000, static_cast<double>(time(nullptr)), 2);
    EXPECT_EQ(clock.now().kind, DateTimeKind::Local);
    const double first = clock.realtimeSinceStartup();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1);
    EXPECT_GE(clock.realtimeSinceStartup(), first);
}

TEST(Clock, FakeClockMovesWhenTold) {
    auto fake = std::make_shared<FakeClock>(DateTime::Create(2026, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    Clock::Install(fake);
    EXPECT_EQ(&Clock::Current(), fake.get());
    fake->AdvanceSeconds(1.5);
    fake->Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Clock::Current().utcNow(), DateTime::Create(2026, 5, 1, 10, 0, 2, 0, DateTimeKind::Utc));
    EXPECT_DOUBLE_EQ(Clock::Current().realtimeSinceStartup(), 2.0);
    // Only the calendar time jumps; the elapsed time stays at 1.5 + 0.5 = 2 seconds.
    fake->SetUtcNow(DateTime::Create(2020, 1, 1));  // the user sets the device's clock back
    EXPECT_EQ(fake->utcNow().kind, DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ(fake->realtimeSinceStartup(), 2.0);
    EXPECT_THROW(fake->AdvanceSeconds(-1), Fault);
    // The local pointer keeps the fake alive, so its address cannot be reused by the next clock.
    Clock::Reset();
    EXPECT_NE(&Clock::Current(), fake.get());
}

}  // namespace
}  // namespace mv8k::engine
