/*
 * Runs jobs one after another through a pooled queue and checks their order, the combined
 * progress, the pause between steps at a low frame rate and what disposal does to steps still
 * open. Steps made as ManualJob stay open until the test finishes them, and finishing one is what
 * lets the queue go on to the next.
 */
#include "foundation/jobs/queue_async_job.h"

#include <gtest/gtest.h>

#include "../jobs_fixture.h"
#include "foundation/jobs/async_job_utils.h"
#include "manual_job.h"

namespace mv8k::foundation {
namespace {

using jobs_test::ManualJob;

class QueueAsyncJobTest : public JobsFixture {
protected:
    void SetUp() override {
        // The base resets the pool, so the queue must be taken after it.
        JobsFixture::SetUp();
        queue = AsyncJobPool::Get<QueueAsyncJob>();
    }
    // The owner disposes: a step that waits holds its queue.
    void TearDown() override {
        queue->Dispose();
        JobsFixture::TearDown();
    }
    std::shared_ptr<QueueAsyncJob> queue;
};

TEST_F(QueueAsyncJobTest, AnEmptyQueueCompletesInsideStart) {
    EXPECT_TRUE(queue->Start());
    EXPECT_TRUE(queue->done());
    EXPECT_EQ(queue->progress(), 1);
}

TEST_F(QueueAsyncJobTest, SynchronousStepsRunInOrderInsideStart) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) queue->AddJob(AsyncJobUtils::JobFromAction([&order, i] { order.push_back(i); }));
    bool completed = false;
    AsyncJobUtils::Start(queue, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // No name was given, so the step takes its job's class name.
    EXPECT_EQ(queue->steps()[0].name, "CallbackJob");
}

TEST_F(QueueAsyncJobTest, ProgressIsWeightedByStep) {
    std::vector<std::shared_ptr<ManualJob>> jobs;
    for (int i = 0; i < 3; ++i) {
        jobs.push_back(std::make_shared<ManualJob>());
        queue->AddJob(jobs.back(), 1, i == 1 ? "second" : "");
    }
    queue->Start();
    EXPECT_EQ(queue->steps()[0].name, "ManualJob");
    EXPECT_EQ(queue->steps()[1].name, "second");
    jobs[1]->running = 0.5f;
    EXPECT_EQ(jobs[1]->starts, 0);
    jobs[0]->Finish(0);
    EXPECT_EQ(jobs[1]->starts, 1);
    // Equal weights: the first step gives 1, the second 0.5 and the unstarted third 0, so 1.5 / 3
    // = 0.5.
    EXPECT_FLOAT_EQ(queue->progress(), 0.5f);
    jobs[1]->Finish(0);
    jobs[2]->Finish(0);
    EXPECT_TRUE(queue->done());
    EXPECT_EQ(queue->progress(), 1);
}

TEST_F(QueueAsyncJobTest, ASlowFrameRateLetsAFramePassBetweenSteps) {
    auto first = std::make_shared<ManualJob>();
    auto second = std::make_shared<ManualJob>();
    queue->AddJob(first);
    queue->AddJob(second);
    queue->minFPS = 30;
    queue->Start();
    Step(10, 0.1);  // 1 s and 10 frames since the statistics were reset: (10 + 1) / 1 = 11 frames/s
    first->Finish(0);
    // 11 frames/s is below the wanted 30, so the queue waits for the next frame, and progress
    // stays at one step of two.
    EXPECT_EQ(second->starts, 0);
    EXPECT_EQ(queue->progress(), 0.5f);
    Step();
    EXPECT_EQ(second->starts, 1);
}

TEST_F(QueueAsyncJobTest, DisposingDisposesTheStepsAndIgnoresTheirLateCompletion) {
    auto running = std::make_shared<ManualJob>();
    auto waiting = std::make_shared<ManualJob>();
    queue->AddJob(running);
    queue->AddJob(waiting);
    queue->Start();
    queue->Dispose();
    EXPECT_EQ(running->disposes, 1);
    EXPECT_EQ(waiting->disposes, 1);
    EXPECT_TRUE(queue->steps().empty());

    auto reused = AsyncJobPool::Get<QueueAsyncJob>();
    // Being the same object is the point: only then could the old step's completion reach the new
    // run and end it before `fresh` finishes.
    ASSERT_EQ(reused, queue);
    auto fresh = std::make_shared<ManualJob>();
    reused->AddJob(fresh);
    reused->Start();
    running->Finish(0);  // a step of the queue's last life
    EXPECT_FALSE(reused->done());
    fresh->Finish(0);
    EXPECT_TRUE(reused->done());
}

}  // namespace
}  // namespace mv8k::foundation
