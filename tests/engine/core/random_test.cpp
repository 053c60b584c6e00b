/*
 * Checks that a seed fixes the sequence, for separate generators and the shared one, and that
 * integer and float ranges keep their different rules for the upper end. The range checks use
 * fixed seeds, so a failure repeats on the next run.
 */
#include "engine/core/random.h"

#include <climits>
#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(Random, RepeatsItselfForASeed) {
    Random a(42), b(42), c(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextUInt32();
        EXPECT_EQ(x, b.NextUInt32());
        // Different seeds may agree by chance now and then, so a few matches are allowed.
        same += x == c.NextUInt32();
    }
    EXPECT_LT(same, 3);
    Random::Reset(7);
    const int first = Random::Shared().Range(0, 1000);
    Random::Reset(7);
    EXPECT_EQ(Random::Shared().Range(0, 1000), first);
    Random::Reset();
}

TEST(Random, DrawsIntegersBelowTheUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int x = random.Range(3, 8);
        ASSERT_GE(x, 3);
        ASSERT_LT(x, 8);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range returns its bound instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 6), 5);
    // A reversed range mirrors the bounds: (max, min].
    seen.clear();
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(8, 3));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7, 8}));
    for (int i = 0; i < 100; ++i) {
        // The span of 2^32 - 1 does not fit in an int, so this catches overflow in the range
        // arithmetic, in both directions.
        const int x = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(x, INT_MAX);
        EXPECT_GT(random.Range(INT_MAX, INT_MIN), INT_MIN);
    }
}

TEST(Random, DrawsFloatsWithBothEndsIncluded) {
    Random random(2);
    float low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        // Reversed float bounds are accepted too, with both ends still included.
        const float r = random.Range(0.1f, -0.1f);
        ASSERT_GE(r, -0.1f);
        ASSERT_LE(r, 0.1f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 100; ++i) EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace mv8k::engine
