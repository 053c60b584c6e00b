/*
 * Checks the life of a job from start through completion to disposal, its pooling, and what
 * callbacks and owners may do to it while it completes. ManualJob finishes when told and counts
 * its starts and disposes, so a step done twice or skipped shows in the numbers. A pooled object
 * serves several owners in turn, so several cases ask whether a callback or an automatic dispose
 * from one life touches the next.
 */
#include "foundation/jobs/async_job.h"

#include <gtest/gtest.h>

#include "foundation/jobs/async_job_pool.h"
#include "manual_job.h"

namespace mv8k::foundation {
namespace {

using jobs_test::ManualJob;

// Adds nothing to ManualJob; being a different type is enough to get a pool of its own.
struct OtherJob : ManualJob {};

class AsyncJobTest : public testing::Test {
protected:
    // Pools outlive a single test and are numbered by first use, so the fixed indices and counts
    // below hold only after a reset.
    void SetUp() override { AsyncJobPool::Reset(); }
    void TearDown() override { AsyncJobPool::Reset(); }
};

TEST_F(AsyncJobTest, RunsThroughItsStatesWithProgressAndResult) {
    auto job = std::make_shared<ManualJob>();
    std::vector<int> seen;
    job->SubscribeCompleted([&] { seen.push_back(job->result()); });
    const uint64_t removed = job->SubscribeCompleted([&] { seen.push_back(-1); });
    job->UnsubscribeCompleted(removed);

    EXPECT_EQ(job->progress(), 0);
    EXPECT_TRUE(job->Start());
    EXPECT_FALSE(job->Start());
    EXPECT_EQ(job->starts, 1);
    EXPECT_EQ(job->progress(), 0.25f);
    job->Finish(5);
    EXPECT_TRUE(job->done());
    EXPECT_EQ(job->progress(), 1);
    EXPECT_EQ(seen, std::vector<int>{5});

    job->Dispose();
    job->Dispose();
    EXPECT_EQ(job->disposes, 1);
    EXPECT_TRUE(job->isDisposed());
    EXPECT_FALSE(job->started());
    EXPECT_EQ(job->progress(), 0);
    EXPECT_EQ(job->result(), 0);
    EXPECT_EQ(job->poolIndex(), -1);
}

TEST_F(AsyncJobTest, SynchronousCompletionRunsHandlersInsideStart) {
    auto job = std::make_shared<ManualJob>();
    job->completeInStart = true;
    bool called = false;
    job->SubscribeCompleted([&] { called = true; });
    EXPECT_TRUE(job->Start());
    EXPECT_TRUE(called);
    EXPECT_TRUE(job->done());
    EXPECT_EQ(job->result(), 7);
}

TEST_F(AsyncJobTest, RefusedStartLeavesTheJobStartable) {
    auto job = std::make_shared<ManualJob>();
    job->refuseStart = true;
    EXPECT_FALSE(job->Start());
    EXPECT_FALSE(job->started());
    job->refuseStart = false;
    EXPECT_TRUE(job->Start());
    EXPECT_EQ(job->starts, 2);
}

TEST_F(AsyncJobTest, ParametersAreFixedAtTheStart) {
    auto job = std::make_shared<ManualJob>();
    int param = 0;
    job->SetAutoDispose(false);
    // The last argument picks what a late change does: true throws, false only returns false and
    // leaves the field alone.
    EXPECT_TRUE(job->SetParam(param, 3, true));
    job->Start();
    EXPECT_FALSE(job->SetParam(param, 4, false));
    EXPECT_EQ(param, 3);
    try {
        job->SetAutoDispose(true);
        FAIL();
    } catch (const engine::Fault& fault) {
        EXPECT_STREQ(fault.what(), "Job params can't be changed after job start");
    }
    EXPECT_THROW(job->SetParam(param, 4, true), engine::Fault);
}

TEST_F(AsyncJobTest, AutoDisposeInsideStartReturnsThePooledJob) {
    auto job = AsyncJobPool::Get<ManualJob>();
    job->completeInStart = true;
    job->SetAutoDispose(true);
    EXPECT_TRUE(job->Start());
    // Start() still reports success, but the dispose has already wiped the done and started flags,
    // so they no longer tell that the job ran.
    EXPECT_FALSE(job->done());
    EXPECT_FALSE(job->started());
    EXPECT_TRUE(job->isDisposed());
    EXPECT_EQ(AsyncJobPool::FreeCount(0), 1u);
}

TEST_F(AsyncJobTest, AHandlerThatDisposesLetsTheOthersRunAndDisposesOnce) {
    auto job = AsyncJobPool::Get<ManualJob>();
    job->SetAutoDispose(true);
    int second = 0;
    job->SubscribeCompleted([&] { job->Dispose(); });
    job->SubscribeCompleted([&] { ++second; });
    job->Start();
    // The first handler disposes in the middle of the handler round; the automatic dispose that
    // follows must not count again.
    job->Finish(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(job->disposes, 1);
    EXPECT_EQ(AsyncJobPool::FreeCount(0), 1u);
}

TEST_F(AsyncJobTest, AJobHandedOnFromItsHandlerIsNotDisposedUnderItsNewOwner) {
    auto job = AsyncJobPool::Get<ManualJob>();
    std::shared_ptr<ManualJob> next;
    job->SubscribeCompleted([&] {
        job->Dispose();
        // The pool hands back the object whose completion is still on the stack. When that
        // completion resumes, its automatic dispose must notice the new life: the generation is 1
        // and `disposes` stays at the 1 from this handler.
        next = AsyncJobPool::Get<ManualJob>();
        next->SetAutoDispose(true);
        next->Start();
    });
    job->SetAutoDispose(true);
    job->Start();
    job->Finish(1);
    ASSERT_EQ(next, job);
    EXPECT_FALSE(next->isDisposed());
    EXPECT_TRUE(next->started());
    EXPECT_EQ(next->generation(), 1);
    EXPECT_EQ(next->disposes, 1);
}

TEST_F(AsyncJobTest, ADisposeThatReEntersReleasesOnce) {
    auto job = AsyncJobPool::Get<ManualJob>();
    // A second release would put one object on the free list twice, and the two Get() calls below
    // would then return the same job.
    job->onDispose = [&] { job->Dispose(); };
    job->Dispose();
    EXPECT_EQ(job->disposes, 1);
    EXPECT_EQ(AsyncJobPool::FreeCount(0), 1u);
    auto first = AsyncJobPool::Get<ManualJob>();
    auto second = AsyncJobPool::Get<ManualJob>();
    EXPECT_NE(first, second);
}

TEST_F(AsyncJobTest, PoolsAreIndexedByClassAndHandBackTheLastReleased) {
    auto a = AsyncJobPool::Get<ManualJob>();
    auto b = AsyncJobPool::Get<OtherJob>();
    EXPECT_EQ(a->poolIndex(), 0);
    EXPECT_EQ(b->poolIndex(), 1);
    EXPECT_EQ(a->generation(), 0);

    auto a2 = AsyncJobPool::Get<ManualJob>();
    a->Dispose();
    a2->Dispose();
    auto again = AsyncJobPool::Get<ManualJob>();
    // Last in, first out: a2 was released after a, so it comes back first, while a stays behind as
    // the one free job counted below.
    EXPECT_EQ(again, a2);
    EXPECT_EQ(again->generation(), 1);
    EXPECT_FALSE(again->isDisposed());

    auto plain = std::make_shared<ManualJob>();
    plain->Dispose();
    EXPECT_EQ(plain->poolIndex(), -1);
    EXPECT_EQ(AsyncJobPool::FreeCount(0), 1u);
    EXPECT_THROW(AsyncJobPool::Release(plain, 1), engine::Fault);
}

TEST_F(AsyncJobTest, AGuardedCallbackReachesOnlyTheLifeItWasMadeIn) {
    auto job = AsyncJobPool::Get<ManualJob>();
    job->Start();
    int calls = 0;
    auto reply = job->Guard([&](int value) { calls += value; });
    reply(1);
    EXPECT_EQ(calls, 1);

    job->Dispose();
    auto next = AsyncJobPool::Get<ManualJob>();
    ASSERT_EQ(next, job);
    next->Start();
    // Same object, later life: if the guard looked only at the pointer, `calls` would become 11.
    reply(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(AsyncJobTest, CompletionPinsAJobWhoseOwnerDropsIt) {
    auto owner = std::make_shared<ManualJob>();
    ManualJob* raw = owner.get();
    std::weak_ptr<ManualJob> watch = owner;
    bool after = false;
    owner->SubscribeCompleted([&] { owner.reset(); });
    // The first handler has dropped the last outside reference, so reading through `raw` is valid
    // only while the completion itself holds the job.
    owner->SubscribeCompleted([&] { after = raw->done(); });
    owner->SetAutoDispose(true);
    owner->Start();
    raw->Finish(3);
    EXPECT_TRUE(after);
    EXPECT_TRUE(watch.expired());
}

TEST_F(AsyncJobTest, PendingWorkKeepsItsJobAlive) {
    auto owner = std::make_shared<ManualJob>();
    // The lambda captures a bare pointer, so the reference that keeps the job alive can only come
    // from Guard().
    std::function<void()> pending = owner->Guard([job = owner.get()] { job->Finish(3); });
    std::weak_ptr<ManualJob> watch = owner;
    owner->Start();
    owner.reset();
    ASSERT_FALSE(watch.expired());
    pending();
    EXPECT_TRUE(watch.lock()->done());
    pending = nullptr;
    EXPECT_TRUE(watch.expired());
}

TEST_F(AsyncJobTest, DisposeLiveFreesEveryJobThatStillWaits) {
    const std::size_t before = AsyncJob<>::LiveCount();
    // One pinned by its own handler, as a request waiting on a reply; one whose dispose starts another.
    auto waiting = std::make_shared<ManualJob>();
    // Job, handler and captured pointer form a cycle, so dropping the outside references below
    // frees nothing until the job is disposed.
    waiting->SubscribeCompleted(waiting->Guard([waiting] { waiting->result(); }));
    auto starter = std::make_shared<ManualJob>();
    auto started = std::make_shared<ManualJob>();
    started->SubscribeCompleted(started->Guard([started] {}));
    starter->onDispose = [started] { started->Start(); };
    starter->SubscribeCompleted(starter->Guard([starter] {}));
    auto refused = std::make_shared<ManualJob>();
    refused->refuseStart = true;
    ManualJob unstarted;

    waiting->Start();
    starter->Start();
    refused->Start();
    // Only waiting and starter are added: a refused start does not make a job live, and `started`
    // runs only once starter is disposed.
    EXPECT_EQ(AsyncJob<>::LiveCount(), before + 2);
    std::vector<std::weak_ptr<ManualJob>> watched{waiting, starter, started};
    waiting.reset();
    starter.reset();
    started.reset();

    AsyncJob<>::DisposeLive();
    // Zero, not `before`: the sweep takes every live job, including the one that starts while it
    // runs.
    EXPECT_EQ(AsyncJob<>::LiveCount(), 0u);
    for (const auto& watch : watched) EXPECT_TRUE(watch.expired());
    EXPECT_EQ(refused->disposes, 0);
    EXPECT_EQ(unstarted.disposes, 0);
}

TEST_F(AsyncJobTest, AGuardNeedsASharedJob) {
    // A job on the stack has no shared owner, so there is no reference for the guard to hold.
    ManualJob local;
    EXPECT_THROW(local.Guard([] {}), engine::Fault);
}

}  // namespace
}  // namespace mv8k::foundation
