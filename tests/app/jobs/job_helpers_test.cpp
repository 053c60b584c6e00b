/*
 * Checks the helpers that combine jobs: one wraps a job and converts its result, one runs numbered
 * steps one after another, and one disposes a group of jobs together. A hand-driven job replaces
 * real work, so each test decides when a job ends and can look at the state in between.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/jobs/async_job_collection.h"
#include "app/jobs/converted_async_job.h"
#include "app/jobs/counter_job_helper.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::app {
namespace {

using Journal = std::vector<std::string>;

// A job that completes when told to.
struct ManualJob : foundation::AsyncJob<int> {
    float running = 0.25f;
    // Counts the calls, so both a missed and a repeated dispose would show.
    int disposes = 0;
    std::function<void()> onDispose;
    void Finish(int value) { OnCompleted(value); }

protected:
    // Starting completes nothing; the job stays open until Finish is called.
    bool StartJob() override { return true; }
    float GetJobProgress() const override { return running; }
    void OnDispose() override {
        ++disposes;
        if (onDispose) onDispose();
    }
};

class JobHelpersTest : public AppFixture {};

TEST_F(JobHelpersTest, ConvertedJobFollowsAndOwnsItsInnerJob) {
    auto inner = std::make_shared<ManualJob>();
    auto converted = foundation::AsyncJobPool::Get<ConvertedAsyncJob<std::string, int>>();
    converted->SetJob(inner);
    converted->SetConvert([](const int& value) { return "got " + std::to_string(value); });
    std::string result;
    EXPECT_TRUE(foundation::AsyncJobUtils::Start(converted, [&](const std::string& value) { result = value; }));
    EXPECT_FLOAT_EQ(converted->progress(), 0.25f);
    // The inner job must be set before the start; a later SetJob faults.
    EXPECT_THROW(converted->SetJob(inner), engine::Fault);

    // Completion passes straight through: 3 goes to the converter, and the wrapper is done with
    // "got 3" before Finish returns.
    inner->Finish(3);
    EXPECT_TRUE(converted->done());
    EXPECT_EQ(result, "got 3");

    converted->Dispose();
    EXPECT_EQ(inner->disposes, 1);
    EXPECT_EQ(converted->job(), nullptr);
}

TEST_F(JobHelpersTest, ConvertedJobCanReadTheInnerJobItself) {
    auto inner = std::make_shared<ManualJob>();
    auto converted = foundation::AsyncJobPool::Get<ConvertedAsyncJob<bool>>();
    converted->SetJob(inner);
    // Without a second type argument the converter receives the job and not its value. The inner
    // job already counts as done when it is called, so the result is true although Finish passed
    // 0.
    converted->SetConvert([](const std::shared_ptr<foundation::IAsyncJob<>>& job) { return job->done(); });
    converted->Start();
    inner->Finish(0);
    EXPECT_TRUE(converted->result());
    converted->Dispose();  // its owner's duty: until then the two pin each other
}

TEST_F(JobHelpersTest, CounterRunsItsStepsInsideStartWhenTheyEndAtOnce) {
    Journal journal;
    CounterJobHelper counter;
    counter.count = 3;
    counter.startStepAction = [&](int32_t index, CounterJobHelper::StepDone done) {
        // Ending inside the start callback makes the counter go on at once, with "finish 0" noted
        // before "start 1".
        journal.push_back("start " + std::to_string(index));
        done();
    };
    counter.stepFinishAction = [&](int32_t index) { journal.push_back("finish " + std::to_string(index)); };
    counter.finishAction = [&] { journal.push_back("done"); };
    counter.Start();
    EXPECT_EQ(journal, (Journal{"start 0", "finish 0", "start 1", "finish 1", "start 2", "finish 2", "done"}));
    EXPECT_TRUE(counter.isFinished());
    // The index ends at the count, one past the last step, which was 2.
    EXPECT_EQ(counter.index(), 3);
}

TEST_F(JobHelpersTest, CounterWaitsForEachStepAndFinishesAtOnceWithoutSteps) {
    CounterJobHelper::StepDone pending;
    CounterJobHelper counter;
    counter.count = 2;
    // Stores the callback instead of calling it, so the counter rests at its index until the test
    // calls it.
    counter.startStepAction = [&](int32_t, CounterJobHelper::StepDone done) { pending = std::move(done); };
    counter.Start();
    EXPECT_EQ(counter.index(), 0);
    pending();
    EXPECT_EQ(counter.index(), 1);
    EXPECT_FALSE(counter.isFinished());
    pending();
    EXPECT_TRUE(counter.isFinished());

    int finished = 0;
    // The count is left at its default, which gives no steps: Start calls finishAction once and
    // ends.
    CounterJobHelper empty;
    empty.finishAction = [&] { ++finished; };
    empty.Start();
    EXPECT_TRUE(empty.isFinished());
    EXPECT_EQ(finished, 1);
}

TEST_F(JobHelpersTest, CollectionDisposesLastFirstAndIsReusable) {
    Journal journal;
    AsyncJobCollection collection;
    for (const char* name : {"A", "B", "C"}) {
        auto job = std::make_shared<ManualJob>();
        // The name is captured by value because the loop variable is gone when the job is
        // disposed.
        job->onDispose = [&journal, name] { journal.emplace_back(name); };
        collection.Add(job);
    }
    // Null is accepted and leaves no trace: the journal below has just three entries.
    collection.Add(nullptr);
    collection.Dispose();
    EXPECT_EQ(journal, (Journal{"C", "B", "A"}));
    EXPECT_EQ(collection.size(), 0u);

    collection.Add(std::make_shared<ManualJob>());
    EXPECT_EQ(collection.size(), 1u);
}

}  // namespace
}  // namespace mv8k::app
