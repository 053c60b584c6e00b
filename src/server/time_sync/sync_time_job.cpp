/*
 * Measures the server's time over a fixed number of attempts, one after another. BeginAttempt
 * waits out the pause, RunAttempt sends the request, Poll checks for an answer or the deadline,
 * and EndAttempt records the outcome and goes back to BeginAttempt with the next index. Once the
 * index reaches `attempts`, the best record becomes the job's result.
 */
#include "server/time_sync/sync_time_job.h"

#include "engine/core/time/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/timer_queue.h"

namespace mv8k::server {
namespace {

constexpr double pollSeconds = 0.001;

engine::DateTime SyncUtcNow() {
    return engine::Clock::Current().utcNow();
}

}  // namespace

engine::DateTime SyncTimeJobResult::GetSyncTime() const {
    // Assumes the answer was made midway through the trip. Sent at 0 ms, answered at 100 ms and
    // read at 130 ms, the server's time is moved on by 50 + 30 = 80 ms.
    const int64_t halfTrip = (finishedAt.ticks - startedAt.ticks) / 2;
    return dateTime.AddTicks(halfTrip + (SyncUtcNow().ticks - finishedAt.ticks));
}

bool SyncTimeJob::StartJob() {
    _succeeded = false;
    _best = {};
    BeginAttempt(0);
    return true;
}

void SyncTimeJob::BeginAttempt(int32_t index) {
    // With `attempts` at 0 or below the job ends at once. The result stays unsuccessful when no
    // attempt succeeded.
    if (index >= attempts) {
        SyncTimeJobResult result;
        if (_succeeded) result = {_best.startedAt, _best.finishedAt, true, _best.resultDateTime};
        OnCompleted(result);
        return;
    }
    if (index > 0 && attemptCooldown > 0)
        engine::TimerQueue::Instance().Delay(attemptCooldown, Guard([this, index] { RunAttempt(index); }));
    else
        RunAttempt(index);
}

void SyncTimeJob::RunAttempt(int32_t index) {
    // Measured on the time since startup, so setting the device's clock does not move the
    // deadline.
    const double deadline = engine::Time::realtimeSinceStartup() + attemptTimeout;
    // Shared between the request's callback and the polling, so it outlives whichever of them ends
    // first.
    auto attempt = std::make_shared<RequestCompleteResult>();
    attempt->startedAt = SyncUtcNow();
    RequestJob request = _createRequest();
    auto* raw = request.get();
    // A late answer of a dropped attempt changes only its own record.
    request->SubscribeCompleted([attempt, raw] {
        attempt->finishedAt = SyncUtcNow();
        attempt->done = true;
        attempt->success = raw->result().success;
        attempt->resultDateTime = raw->result().dateTime;
    });
    request->Start();
    Poll(index, std::move(attempt), deadline);
}

void SyncTimeJob::Poll(int32_t index, std::shared_ptr<RequestCompleteResult> attempt, double deadline) {
    // `done` counts even past the deadline: an answer found by a late poll is still used.
    if (attempt->done || engine::Time::realtimeSinceStartup() >= deadline) {
        EndAttempt(index, *attempt);
        return;
    }
    engine::TimerQueue::Instance().Delay(pollSeconds,
                                         Guard([this, index, attempt, deadline] { Poll(index, attempt, deadline); }));
}

void SyncTimeJob::EndAttempt(int32_t index, const RequestCompleteResult& attempt) {
    if (attempt.done && attempt.success) {
        // Strictly shorter, so on a tie the earlier attempt stays. Lengths are whole milliseconds:
        // 20.9 and 20.1 both count as 20.
        if (!_succeeded || attempt.lengthMS() < _best.lengthMS()) _best = attempt;
        _succeeded = true;
    }
    BeginAttempt(index + 1);
}

}  // namespace mv8k::server
