/*
 * Supplies the jobs that measure server time and the controller that applies them to its clock.
 * Sync asks the registered timer API for a job, subscribes to its end and starts it; a successful
 * result moves the server timer, and the callback runs either way.
 */
#include "server/time_sync/game_server_timer.h"

#include "app/components/app_component_registry.h"
#include "app/timing/system_local_timer.h"
#include "engine/core/fault.h"
#include "engine/core/handle.h"
#include "engine/core/time/clock.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::server {
namespace {

engine::DateTime UtcNow() {
    return engine::Clock::Current().utcNow();
}

}  // namespace

SyncTimerJob GameServerTimerApi::SyncTimer() {
    // The fault is raised when the job calls this function for its first attempt, not when
    // SyncTimer creates the job.
    auto job = std::make_shared<SyncTimeJob>(
        []() -> SyncTimeJob::RequestJob { engine::ThrowFault("The game server's time request is not implemented"); });
    job->attempts = _attempts;
    job->attemptTimeout = _attemptTimeout;
    job->attemptCooldown = _attemptCooldown;
    return job;
}

SyncTimerJob GameServerTimerSimulator::SyncTimer() {
    return foundation::AsyncJobUtils::JobFromAction<SyncTimeJobResult>([] {
        SyncTimeJobResult result;
        result.success = true;
        // The three readings are taken back to back, so the round trip is close to zero and
        // GetSyncTime gives nearly the device time.
        result.startedAt = UtcNow();
        result.finishedAt = UtcNow();
        result.dateTime = UtcNow();
        return result;
    });
}

GameServerTimerController::GameServerTimerController()
    : _serverTimer(std::make_shared<app::SyncDateTimer>(std::make_shared<app::SystemLocalTimer>(&UtcNow))) {}

void GameServerTimerController::Sync(std::function<void()> callback) {
    auto api = app::AppComponentRegistry::Get<IGameServerTimerApi>();
    engine::Check(api != nullptr, "No IGameServerTimerApi is registered");
    _job = api->SyncTimer();
    // A clock set by an earlier synchronisation counts as unsynced until the new one succeeds.
    _synced = false;
    // The callback holds a plain pointer, since a shared one stored in the job's own subscription
    // would be a reference cycle.
    auto* raw = _job.get();
    // The job outlives a controller destroyed while it runs; the caller still hears of its end.
    _job->SubscribeCompleted(
        [self = engine::Handle<GameServerTimerController>(this), raw, callback = std::move(callback)] {
            if (GameServerTimerController* controller = self.TryGet()) {
                const SyncTimeJobResult result = raw->result();
                controller->_synced = result.success;
                if (result.success) controller->_serverTimer->Sync(result.GetSyncTime());
            }
            // Also called after a failure; synced() tells the two apart.
            if (callback) callback();
        });
    // If the job ends inside Start, the callback may call Sync again and replace _job. This second
    // reference keeps the job alive until Start returns.
    SyncTimerJob running = _job;
    running->Start();
}

}  // namespace mv8k::server
