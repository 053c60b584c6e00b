#include "engine/physics/physics_loop.h"

#include "engine/core/time/clock.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "physics_fixture.h"

namespace mv8k::engine {
namespace {

// Pushes its body in every fixed step, and sees the pose of the step before.
struct Pusher : SceneBehaviour {
    std::vector<float> seen;
    void OnFixedStep() override {
        seen.push_back(transform().position().z);
        GetComponent<Rigidbody>()->AddForce({0, 0, 50}, ForceMode::Acceleration);
    }
};

class PhysicsLoopTest : public PhysicsTest {
protected:
    void SetUp() override {
        Clock::Install(clock);
        InstallPhysics();
    }
    void TearDown() override {
        ResetEngine();
        PhysicsWorld::Reset();
        Clock::Reset();
    }
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
};

TEST_F(PhysicsLoopTest, TheFrameLoopStepsTheWorldAfterTheFixedStepHooksAndDrawsBlendedPoses) {
    auto& ball = Ball("ball", {0, 0, 0}, 0.5f, 1);
    Rigidbody& body = BodyOf(ball);
    body.SetUseGravity(false);
    auto& pusher = ball.AddComponent<Pusher>();
    for (int i = 0; i < 3; ++i) {
        clock->AdvanceSeconds(0.02);
        EngineLoop::Instance().Step();
    }
    // Each step's force moved the body in that very step.
    ASSERT_GE(pusher.seen.size(), 2u);
    EXPECT_EQ(pusher.seen[0], 0);
    EXPECT_GT(pusher.seen[1], 0);
    const float steps = static_cast<float>(pusher.seen.size());
    EXPECT_NEAR(body.velocity().z, 50 * 0.02f * steps, 1e-3f);

    body.SetInterpolation(RigidbodyInterpolation::Interpolate);
    clock->AdvanceSeconds(0.03);  // one step and half of the next
    EngineLoop::Instance().Step();
    const float now = body.position().z;
    const float drawn = ball.transform().position().z;
    EXPECT_LT(drawn, now);
    EXPECT_GT(drawn, pusher.seen.back());
}

}  // namespace
}  // namespace mv8k::engine
