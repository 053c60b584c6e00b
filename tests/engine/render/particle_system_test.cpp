/*
 * Steps particle systems by hand in slices of 0.02 s, so the counts follow from rate, lifetime and
 * burst settings rather than from a clock.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    void TearDown() override { ResetEngine(); }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateFallsAndDiesAtTheEndOfItsLife) {
    auto& object = SceneObject::Create("dirt");
    auto& dirt = object.AddComponent<ParticleSystem>();
    ASSERT_NE(object.GetComponent<ParticleSystemRenderer>(), nullptr);
    dirt.rateOverTime = 50;
    dirt.startLifetime = 0.5f;
    dirt.startSpeed = 0;
    dirt.gravityModifier = 1;
    for (int i = 0; i < 10; ++i) dirt.Simulate(0.02f);
    EXPECT_EQ(dirt.particleCount(), 10u);  // 50 a second for 0.2 s
    EXPECT_LT(dirt.particles().front().position.y, 0);
    dirt.Stop();
    // 30 steps are 0.6 s, longer than the 0.5 s a particle lives, so even the last one emitted
    // before Stop() is gone.
    for (int i = 0; i < 30; ++i) dirt.Simulate(0.02f);
    EXPECT_EQ(dirt.particleCount(), 0u);
    EXPECT_FALSE(dirt.isAlive());
}

TEST_F(ParticleSystemTest, BurstsComeOnceACycleAndNoMoreThanTheLimit) {
    auto& puff = SceneObject::Create("puff").AddComponent<ParticleSystem>();
    puff.rateOverTime = 0;
    puff.duration = 1;
    puff.startLifetime = 5;
    puff.maxParticles = 25;
    puff.bursts = {{0, 10}};
    for (int i = 0; i < 50; ++i) puff.Simulate(0.02f);
    EXPECT_EQ(puff.particleCount(), 10u);
    // Three seconds in all bring bursts at 0, 1 and 2 s at least: 30 particles, held to the limit
    // of 25. None has died, as each lives 5 s.
    for (int i = 0; i < 100; ++i) puff.Simulate(0.02f);
    EXPECT_EQ(puff.particleCount(), 25u);
}

}  // namespace
}  // namespace mv8k::engine
