/*
 * Builds jobs from plain functions, starts them with completion callbacks and checks when each
 * callback fires. A function without a `done` argument completes its job inside Start(), while one
 * that takes `done` leaves the job open until `done` is called. Tests hold on to that argument to
 * complete a job late, after a second start or after the pool has given the job away.
 */
#include "foundation/jobs/async_job_utils.h"

#include <gtest/gtest.h>

namespace mv8k::foundation {
namespace {

class AsyncJobUtilsTest : public testing::Test {
protected:
    void SetUp() override { AsyncJobPool::Reset(); }
    void TearDown() override { AsyncJobPool::Reset(); }
};

TEST_F(AsyncJobUtilsTest, SynchronousJobsCallBackBeforeStartReturns) {
    int plain = 0;
    auto job = AsyncJobUtils::JobFromAction([&] { ++plain; });
    bool called = false;
    // `plain == 1` is read inside the callback, so it also proves that the action ran first.
    EXPECT_TRUE(AsyncJobUtils::Start(job, [&] { called = plain == 1; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(job->done());

    auto function = AsyncJobUtils::JobFromAction<int>([] { return 42; });
    int result = 0;
    EXPECT_TRUE(AsyncJobUtils::Start(function, [&](const int& value) { result = value; }));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(function->result(), 42);
    EXPECT_EQ(function->progress(), 1);
}

TEST_F(AsyncJobUtilsTest, CallbackFormsCompleteWhenTheirCallbackIsCalled) {
    std::function<void()> finish;
    auto job = AsyncJobUtils::JobFromAction([&](std::function<void()> done) { finish = std::move(done); });
    std::shared_ptr<IAsyncJob<>> seen;
    AsyncJobUtils::Start(job, [&](const std::shared_ptr<IAsyncJob<>>& completed) { seen = completed; });
    EXPECT_FALSE(job->done());
    finish();
    EXPECT_EQ(seen, job);

    std::function<void(std::string)> reply;
    auto withArg = AsyncJobUtils::JobFromAction<std::string>(
        std::string("id"), [&](const std::string& arg, std::function<void(std::string)> done) {
            // The wrapper joins argument and reply, so "ok" arrives as "id:ok" and shows that both
            // went through.
            reply = [arg, done](std::string text) { done(arg + ":" + text); };
        });
    std::string result;
    AsyncJobUtils::Start(withArg, [&](const std::string& text) { result = text; });
    reply("ok");
    EXPECT_EQ(result, "id:ok");
}

TEST_F(AsyncJobUtilsTest, ALateCallbackCannotReachThePoolsNextOwner) {
    std::function<void(int)> stale;
    auto first = AsyncJobUtils::JobFromAction<int>([&](std::function<void(int)> done) { stale = done; });
    first->Start();
    first->Dispose();

    int calls = 0;
    auto second = AsyncJobUtils::JobFromAction<int>([](std::function<void(int)>) {});
    ASSERT_EQ(second.get(), first.get());  // the pool handed the same job on
    AsyncJobUtils::Start(second, [&](const int&) { ++calls; });
    // `stale` belongs to the first life of this object; without a check on the life it would
    // complete the second job with 1.
    stale(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(second->done());
}

TEST_F(AsyncJobUtilsTest, AnActionMayDisposeItsJobWhileItRuns) {
    // Declared ahead of the job so that the action can reach it by reference while it runs.
    std::shared_ptr<IAsyncJob<>> job;
    job =
        AsyncJobUtils::JobFromAction(std::string("argument"), [&](const std::string& arg, std::function<void()> done) {
            done();
            job->Dispose();
            EXPECT_EQ(arg, "argument");  // still readable after the dispose
        });
    AsyncJobUtils::Start(job, nullptr);
    EXPECT_EQ(AsyncJobPool::FreeCount(AsyncJobPool::IndexOf<CallbackJob<std::string>>()), 1u);
}

TEST_F(AsyncJobUtilsTest, AStartedJobKeepsTheCallbackForItsRun) {
    std::function<void()> finish;
    auto job = AsyncJobUtils::JobFromAction([&](std::function<void()> done) { finish = done; });
    job->Start();
    int calls = 0;
    // False because the job already runs, yet the callback is still attached and fires on
    // finish().
    EXPECT_FALSE(AsyncJobUtils::Start(job, [&] { ++calls; }));
    finish();
    EXPECT_EQ(calls, 1);
    std::function<void(int)> empty;
    auto valued = AsyncJobUtils::JobFromAction<int>([] { return 1; });
    // An empty callback is accepted, and the job still starts.
    EXPECT_TRUE(AsyncJobUtils::Start(valued, empty));
}

}  // namespace
}  // namespace mv8k::foundation
