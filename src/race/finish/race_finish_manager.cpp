/*
 * Runs the end of a race as a job: StartJob picks the screen or stops time, Report starts the
 * mode's Complete job, and OnReported decides the finish code. A failed report ends the job with
 * Error at once. After a good one the job first waits for the running action queue, if there is
 * one. The manager hands the job its collaborators and provides the delay.
 */
#include "race/finish/race_finish_manager.h"

#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "app/loop/routine_container.h"
#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "foundation/jobs/async_job_pool.h"
#include "race/core/race_wrapper.h"
#include "race/screens/race_ui_manager.h"
#include "server/actions/action_queue_interfaces.h"

namespace mv8k::race {

namespace {
// Waits in real time, so a changed time scale does not stretch the delay, then resumes on a
// following frame.
engine::Routine C_Delay(float seconds, std::function<void()> callback) {
    co_await engine::WaitRealSeconds{seconds};
    co_await engine::NextFrame();
    if (callback) callback();
}
}  // namespace

bool FinishJob::StartJob() {
    if (localResult && localResult->finished) {
        if (uiManager) {
            uiManager->CloseGameScreen();
            uiManager->OpenFinishScreen();
        }
        // The manager is held weakly. If it is already gone, the delay is skipped and the report
        // goes out at once.
        if (auto manager = finishManager.lock()) {
            manager->Delay(finishScreenDelay, Guard([this] { Report(); }));
            return true;
        }
    } else {
        // A null result counts as an unfinished run: game time stops, no finish screen opens, and
        // the result is still passed on to Complete.
        engine::Time::SetTimeScale(0);
    }
    Report();
    return true;
}

void FinishJob::Report() {
    auto job = raceWrapper ? raceWrapper->Complete(localResult) : nullptr;
    // No wrapper, or a wrapper that gives no job, is treated like a failed report.
    if (!job) {
        OnReported(false);
        return;
    }
    // Subscribed before Start, so that a job completing inside Start is not missed.
    job->SubscribeCompleted(Guard([this, job] {
        // The response refers into the job's own result, so data and success are taken out before
        // Dispose.
        const auto& response = job->result();
        raceResult = response.data;
        const bool success = response.success;
        job->Dispose();
        OnReported(success);
    }));
    job->Start();
}

void FinishJob::OnReported(bool success) {
    if (!success) {
        OnCompleted(RaceFinishCode::Error);
        return;
    }
    auto launcher = app::AppComponentRegistry::Get<server::IActionQueueLauncher>();
    auto queueJob = launcher && launcher->isActive() ? launcher->currentQueueJob() : nullptr;
    // The finish code is read when this runs, not when it is made, so a code set while the queue
    // plays still counts. Without a manager the code is Error.
    auto finish = Guard([this] {
        auto manager = finishManager.lock();
        OnCompleted(manager ? manager->finishCode() : RaceFinishCode::Error);
    });
    if (queueJob)
        queueJob->SubscribeCompleted(finish);
    else
        finish();
}

// Finish jobs come from a pool, so the references to the ended race are dropped here and not left
// for a destructor.
void FinishJob::OnDispose() {
    finishManager.reset();
    uiManager = nullptr;
    raceWrapper = nullptr;
    localResult = nullptr;
    raceResult = nullptr;
}

std::shared_ptr<FinishJob> RaceFinishManager::CreateFinishJob(std::shared_ptr<IRaceWrapper> wrapper,
                                                              std::shared_ptr<RaceLocalResult> localResult) {
    auto job = foundation::AsyncJobPool::Get<FinishJob>();
    job->finishManager = weak_from_this();
    job->uiManager = _uiManager;
    job->raceWrapper = std::move(wrapper);
    job->localResult = std::move(localResult);
    return job;
}

void RaceFinishManager::Delay(float seconds, std::function<void()> callback) {
    if (auto* container = _routineContainer.TryGet()) container->StartNew(C_Delay(seconds, std::move(callback)));
}

void RaceFinishManager::OnConstruct() {
    auto owner = node();
    if (!owner) return;
    if (auto loop = owner->GetComponent<app::EngineLoopManager>()) _routineContainer = loop->CreateRoutineContainer();
    _uiManager = owner->GetComponent<RaceUIManager>();
}

void RaceFinishManager::OnDeconstruct() {
    if (auto* container = _routineContainer.TryGet()) container->Destroy();
    _routineContainer.Reset();
    _uiManager = nullptr;
}

void RaceFinishManager::Describe(engine::TypeBuilder<RaceFinishManager>& type) {
    type.Base<app::AppComponent>().Method("SetFinishCode", &RaceFinishManager::SetFinishCode);
}

}  // namespace mv8k::race
