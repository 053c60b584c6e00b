/*
 * Drives a job built from a coroutine on a simulated clock and checks how many of its steps land
 * in each frame, when it counts as done and when it is freed. Each step adds to `frames`, so its
 * size tells how far the loop has come. Start() already runs the first batch, so the counts begin
 * before any Step().
 */
#include "foundation/jobs/async_job_loop.h"

#include <gtest/gtest.h>

#include "../jobs_fixture.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::foundation {
namespace {

struct Context : engine::SceneBehaviour {};

class AsyncJobLoopTest : public JobsFixture {
protected:
    // Steps that each take `cost` seconds of real time and note the frame they ran in.
    LoopEnumerator Steps(int count, double cost) {
        for (int i = 0; i < count; ++i) {
            // The step must move the clock itself: simulated time would otherwise stand still
            // while it runs and the budget would never fill.
            clock->AdvanceSeconds(cost);
            frames.push_back(engine::Time::frameCount());
            co_yield nullptr;
        }
    }
    static LoopEnumerator YieldsAnItem(int* steps) {
        ++*steps;
        co_yield engine::Value(1);
        ++*steps;
    }

    Context& context = Make("context").AddComponent<Context>();
    std::vector<int64_t> frames;
};

TEST_F(AsyncJobLoopTest, AFrameRunsTheStepsThatFitItsBudget) {
    auto job = std::make_shared<AsyncJobLoop>(context, Steps(7, 0.01), false);
    EXPECT_TRUE(job->Start());
    // 10 + 10 and 20 + 10 ms fit into 33.3 ms; 30 + 10 does not.
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_FALSE(job->done());
    Step();
    EXPECT_EQ(frames.size(), 6u);
    Step();
    EXPECT_EQ(frames.size(), 7u);
    EXPECT_TRUE(job->done());
    EXPECT_TRUE(job->result().isNone());
}

TEST_F(AsyncJobLoopTest, AnImmediateLoopRunsWhollyInsideStart) {
    auto job = std::make_shared<AsyncJobLoop>(context, Steps(20, 0.01), true);
    job->Start();
    EXPECT_EQ(frames.size(), 20u);
    EXPECT_TRUE(job->done());
}

TEST_F(AsyncJobLoopTest, AStepThatYieldsAnItemEndsTheLoop) {
    for (bool immediate : {true, false}) {
        int steps = 0;
        // Both passes share the fixture's list, and the check below expects exactly one line from
        // each.
        errors.clear();
        auto job = std::make_shared<AsyncJobLoop>(context, YieldsAnItem(&steps), immediate);
        job->Start();
        EXPECT_TRUE(job->done());
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(errors, std::vector<std::string>{"Loop should work only with NULL"});
    }
}

TEST_F(AsyncJobLoopTest, StoppingTheContextsRoutinesAbandonsTheLoop) {
    auto job = std::make_shared<AsyncJobLoop>(context, Steps(7, 0.01), false);
    std::weak_ptr<AsyncJobLoop> watch = job;
    job->Start();
    context.StopAllRoutines();
    // The four steps left would fit into two of these frames, so a count still at 3 shows that the
    // routine is gone.
    Step(3);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_FALSE(job->done());
    job.reset();
    EXPECT_TRUE(watch.expired());  // the routine's frame was freed with the job it held
}

}  // namespace
}  // namespace mv8k::foundation
