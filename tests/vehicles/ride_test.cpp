// Bikes built from content through the constructor, ridden on the real physics.
#include <cmath>

#include "bike_fixture.h"

namespace mv8k::vehicles {
namespace {

TEST_F(BikeTest, RestsOnItsSpringsWithoutJitter) {
    Flat();
    Spawn(Stats(0.5f));
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->wheels().size(), 2u);
    Run(2);
    const float y = Frame().position().y;
    Run(1);
    EXPECT_LT(std::abs(Frame().position().y - y), 1e-4f);
    EXPECT_LT(glm::length(Frame().velocity()), 0.01f);
    EXPECT_LT(std::abs(Pitch()), 3);
    EXPECT_TRUE(bike->rearWheel()->inContact);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (auto& w : warnings) ADD_FAILURE() << w;
}

}  // namespace
}  // namespace mv8k::vehicles
