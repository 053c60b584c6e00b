#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/time/date_time.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::server {

struct SyncTimeJobResult {
    engine::DateTime startedAt;   // UTC, when the chosen attempt was sent
    engine::DateTime finishedAt;  // UTC, when its answer came
    bool success = false;
    engine::DateTime dateTime;  // the server's time in that answer

    // The server's time now: its answer plus half the round trip plus the time since the answer.
    engine::DateTime GetSyncTime() const;
};

// Asks the server for its time several times and keeps the attempt with the shortest round trip. All
// attempts are made, also after an early success.
class SyncTimeJob : public foundation::AsyncJob<SyncTimeJobResult> {
public:
    using JobResult = SyncTimeJobResult;
    struct RequestResult {
        bool success = false;
        engine::DateTime dateTime;  // the server's time, UTC
    };
    using RequestJob = std::shared_ptr<foundation::IAsyncJob<RequestResult>>;

    // One attempt.
    struct RequestCompleteResult {
        bool done = false;
        bool success = false;
        engine::DateTime resultDateTime;
        engine::DateTime startedAt;  // UTC
        engine::DateTime finishedAt;
        // The round trip in whole milliseconds, truncated toward zero.
        int64_t lengthMS() const {
            return (finishedAt.ticks - startedAt.ticks) / engine::TimeSpan::ticksPerMillisecond;
        }
    };

    explicit SyncTimeJob(std::function<RequestJob()> createRequest) : _createRequest(std::move(createRequest)) {}

    int32_t attempts = 5;
    float attemptTimeout = 1;   // seconds an attempt may take
    float attemptCooldown = 0;  // seconds of pause before each attempt after the first

protected:
    bool StartJob() override;

private:
    void BeginAttempt(int32_t index);
    void RunAttempt(int32_t index);
    void Poll(int32_t index, std::shared_ptr<RequestCompleteResult> attempt, double deadline);
    void EndAttempt(int32_t index, const RequestCompleteResult& attempt);

    std::function<RequestJob()> _createRequest;
    bool _succeeded = false;
    RequestCompleteResult _best;
};

}  // namespace mv8k::server
