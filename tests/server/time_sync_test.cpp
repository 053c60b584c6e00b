/*
 * Checks how the game learns the server's time: a job sends several requests, times each round
 * trip and keeps the best answer, and a controller sets its clock from the result. Replies come
 * from scripted delays on the engine's timer queue, so nothing happens until a test advances the
 * fixture's clock and steps the engine loop. The controller finds its API in the component
 * registry, where the tests swap a scripted one for the simulator.
 */
#include <gtest/gtest.h>

#include "engine/scene/timer_queue.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/time_sync/game_server_timer.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

class TimeSyncTest : public ServerFixture {
protected:
    // Attempt i answers after tripMs[i] of clock time (never when negative) with the server time base + i h.
    std::function<SyncTimeJob::RequestJob()> Requests(std::vector<int> tripMs, bool success = true) {
        // The counter lives inside the lambda, which is why it is mutable; each copy of the
        // function counts its own attempts.
        return [this, tripMs, success, attempt = 0]() mutable {
            // The list needs an entry for each attempt the job makes, as the index is not checked.
            // It is read before the next line raises the counter.
            const int trip = tripMs[static_cast<std::size_t>(attempt)];
            const engine::DateTime serverTime = base.AddHours(attempt++);
            return foundation::AsyncJobUtils::JobFromAction<SyncTimeJob::RequestResult>(
                [trip, serverTime, success](std::function<void(SyncTimeJob::RequestResult)> done) {
                    // A negative trip never calls `done`, so only the job's own time-out can end
                    // that attempt.
                    if (trip >= 0)
                        engine::TimerQueue::Instance().Delay(trip / 1000.0, [done, serverTime, success] {
                            done({success, serverTime});
                        });
                });
        };
    }
    bool Run(const std::shared_ptr<SyncTimeJob>& job) {
        job->Start();
        // Steps of 1 ms up to 20 s of clock time; a job that never ends then gives false instead
        // of a hanging test.
        for (int i = 0; i < 20000 && !job->done(); ++i) {
            clock->AdvanceSeconds(0.001);
            engine::EngineLoop::Instance().Step();
        }
        return job->done();
    }

    engine::DateTime base = engine::DateTime::Create(2030, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
};

TEST_F(TimeSyncTest, TheShortestRoundTripWinsAndTiesAndLateAnswersDoNot) {
    auto job = std::make_shared<SyncTimeJob>(Requests({120, 80, 80, 200, -1}));
    job->attemptCooldown = 0.05f;
    const engine::DateTime start = clock->utcNow();
    ASSERT_TRUE(Run(job));
    const SyncTimeJobResult& result = job->result();
    EXPECT_TRUE(result.success);
    // Attempts 1 and 2 tie at 80 ms and the earlier one is kept, so the time is base + 1 h and not
    // + 2 h.
    EXPECT_EQ(result.dateTime, base.AddHours(1));
    // A tick is 100 ns, so 10000 make a millisecond; the tolerance of 2 ms allows for the 1 ms
    // steps.
    EXPECT_NEAR((result.finishedAt.ticks - result.startedAt.ticks) / 10000.0, 80, 2);
    // All five attempts ran, with the cooldowns between them and the last one's full time-out.
    EXPECT_GE((clock->utcNow().ticks - start.ticks) / 10000.0, 120 + 80 + 80 + 200 + 1000 + 4 * 50);

    auto late = std::make_shared<SyncTimeJob>(Requests({300, 150}));
    late->attempts = 2;
    // The first answer needs 300 ms and misses the 200 ms limit; the second needs 150 ms and is
    // the only one that counts.
    late->attemptTimeout = 0.2f;
    ASSERT_TRUE(Run(late));
    EXPECT_EQ(late->result().dateTime, base.AddHours(1));

    // With no attempts the empty list is never indexed, and the job fails within Start, without a
    // frame.
    auto none = std::make_shared<SyncTimeJob>(Requests({}));
    none->attempts = 0;
    none->Start();
    EXPECT_TRUE(none->done());
    EXPECT_FALSE(none->result().success);
}

TEST_F(TimeSyncTest, TheSyncTimeAddsHalfTheRoundTripRoundedDownAndTheTimeSinceTheAnswer) {
    SyncTimeJobResult result{clock->utcNow(), clock->utcNow().AddTicks(3), true, base};
    // Brings the clock to the moment the answer arrived. Half of the 3 ticks is 1.5, so 1 tick is
    // added, and the time since the answer adds nothing yet.
    clock->Advance(engine::TimeSpan::FromTicks(3));
    EXPECT_EQ(result.GetSyncTime(), base.AddTicks(1));
    clock->AdvanceSeconds(2);
    EXPECT_EQ(result.GetSyncTime(), base.AddTicks(1 + 2 * engine::TimeSpan::ticksPerSecond));
}

class FailingTimerApi : public app::BaseAppComponent, public IGameServerTimerApi {
public:
    // Whether it fails is up to the requests passed in; the last test gives it successful ones.
    explicit FailingTimerApi(std::function<SyncTimeJob::RequestJob()> requests) : requests(std::move(requests)) {}
    SyncTimerJob SyncTimer() override {
        auto job = std::make_shared<SyncTimeJob>(requests);
        job->attempts = 2;
        return job;
    }
    std::function<SyncTimeJob::RequestJob()> requests;
};

TEST_F(TimeSyncTest, TheControllerSetsItsClockOnlyFromASuccessfulSynchronisation) {
    auto controller = std::make_shared<GameServerTimerController>();
    auto failing = std::make_shared<FailingTimerApi>(Requests({10, 10}, false));
    app::AppComponentRegistry::AddComponent(failing);
    int called = 0;
    controller->Sync([&] { ++called; });
    for (int i = 0; i < 100; ++i) {
        clock->AdvanceSeconds(0.001);
        engine::EngineLoop::Instance().Step();
    }
    // The callback also runs after a failure, so it tells that the attempt is over, not that the
    // clock is set.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(controller->synced());
    EXPECT_FALSE(controller->serverTimer().synced());

    // The scripted API leaves the registry first, so that the controller's next lookup finds the
    // simulator.
    app::AppComponentRegistry::RemoveComponent(failing.get());
    app::AppComponentRegistry::AddComponent(std::make_shared<GameServerTimerSimulator>());
    controller->Sync();
    // No frame has passed since Sync: the simulator answers within the call.
    EXPECT_TRUE(controller->synced());
    // 1e4 ticks allow a difference of 1 ms.
    EXPECT_NEAR(static_cast<double>(controller->serverTimer().now().ticks - clock->utcNow().ticks), 0, 1e4);

    EXPECT_THROW(GameServerTimerApi().SyncTimer()->Start(), engine::Fault);
}

TEST_F(TimeSyncTest, AControllerDestroyedWhileItSynchronisesIsLeftAlone) {
    auto api = std::make_shared<FailingTimerApi>(Requests({10, 10}));
    app::AppComponentRegistry::AddComponent(api);
    auto controller = std::make_shared<GameServerTimerController>();
    int called = 0;
    controller->Sync([&] { ++called; });
    // Drops the test's only reference while requests are under way; the frames below still deliver
    // their answers.
    controller.reset();
    for (int i = 0; i < 100; ++i) {
        clock->AdvanceSeconds(0.001);
        engine::EngineLoop::Instance().Step();
    }
    // The caller is told once even though the controller no longer exists to take the time.
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace mv8k::server
