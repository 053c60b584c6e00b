/*
 * Checks that interpolation stays within its end points and that angles in degrees take the short
 * way round.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(MathTest, LerpsClamp) {
    EXPECT_EQ(math::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(math::Lerp(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_EQ(math::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(math::Lerp(glm::vec3(0), glm::vec3(2), 2.0f), glm::vec3(2));
    EXPECT_EQ(math::InverseLerp(2.0f, 4.0f, 5.0f), 1.0f);
    // Equal ends would divide by zero; the result is defined as 0.
    EXPECT_EQ(math::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
}

TEST(MathTest, AngleDeltasTakeTheShortestTurn) {
    struct Case {
        float from, to, delta;
    };
    for (const Case c :
         {Case{10, 350, -20}, Case{350, 10, 20}, Case{0, 180, 180}, Case{-90, 270, 0}, Case{0, 720 + 45, 45}})
        EXPECT_NEAR(math::DeltaAngle(c.from, c.to), c.delta, 1e-4) << c.from << " to " << c.to;
    // The turn is +20, so halfway is 350 + 10 = 360, not wrapped to 0.
    EXPECT_NEAR(math::LerpAngle(350, 10, 0.5f), 360, 1e-4);
}

}  // namespace
}  // namespace mv8k::engine
