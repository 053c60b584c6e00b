/*
 * Runs a queue job over a source and holds its actions back while a pause is set. StartQueue gives
 * the job a preprocessor that makes a pause job for an action; a held one waits in the controller
 * until Poll, called from Update, completes it. The result tells whether the queue is still
 * active. Stopping only clears the active flag, so waiting jobs learn of it at the next Poll.
 */
#include "meta/actions/action_queue_manager.h"

#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/actions/action_queue_api.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_job.h"

namespace mv8k::meta {

bool ActionQueueManager::PauseController::PauseJob::StartJob() {
    PauseController* controller = pauseController;
    if (!controller || !controller->_hasPause || !controller->_isActive) {
        // Nothing to wait for: the result is true for an active queue without a pause, and false
        // for an inactive queue or a missing controller.
        OnCompleted(controller && controller->_isActive);
        return true;
    }
    controller->_waiting.push_back(std::static_pointer_cast<PauseJob>(shared_from_this()));
    return true;
}

std::shared_ptr<ActionQueueManager::PauseController::PauseJob> ActionQueueManager::PauseController::CreatePauseJob() {
    auto job = foundation::AsyncJobPool::Get<PauseJob>();
    job->pauseController = this;
    return job;
}

void ActionQueueManager::PauseController::Poll() {
    if (_waiting.empty() || (_hasPause && _isActive)) return;
    // The list is moved out first, because completing a job can start another pause job, which
    // would add to the list during the loop.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    // The active flag is read anew for each job, so if one completion stops the queue, the jobs
    // after it get false.
    for (const auto& job : waiting)
        if (!job->isDisposed() && !job->done()) job->OnCompleted(_isActive);
}

void ActionQueueManager::OnConstruct() {
    _actionControllerList = app::AppComponentRegistry::Get<server::ActionControllerList>();
    _actionQueueApi = node()->GetComponent<IActionQueueApi>();
    _loopManager = node()->GetComponent<app::EngineLoopManager>();
    if (_loopManager) _loopManager->AddUpdatable(*this);
}

void ActionQueueManager::OnDeconstruct() {
    StopQueue();
    // StopQueue has cleared the active flag, so this last poll completes the waiting jobs with
    // false; no update follows once the loop manager lets go.
    _pauseController.Poll();
    if (_loopManager) _loopManager->RemoveUpdatable(*this);
    _loopManager = nullptr;
    _actionControllerList = nullptr;
    _actionQueueApi = nullptr;
}

std::shared_ptr<foundation::IAsyncJob<server::ActionQueueResultCode>> ActionQueueManager::currentQueueJob() const {
    return _currentActionJob;
}

void ActionQueueManager::StartQueue(server::IActionQueueSource& source) {
    if (_currentActionJob) return;
    // Must come before Start, or the first pause job would find the queue inactive and complete
    // with false.
    _pauseController.SetActive(true);
    auto job = foundation::AsyncJobPool::Get<server::ActionQueueJob>();
    // The job keeps a bare pointer, so the source must outlive the run.
    job->queueSource = &source;
    job->consumer = this;
    job->controllerList = _actionControllerList.get();
    job->jobPreProcessor = [this](const std::shared_ptr<server::IActionData>&) {
        return std::static_pointer_cast<foundation::IAsyncJob<bool>>(_pauseController.CreatePauseJob());
    };
    job->SetAutoDispose(true);
    // Stored and subscribed before Start: a job that finishes within Start is then cleared by its
    // callback instead of staying current and blocking later starts.
    _currentActionJob = job;
    // The weak pointer keeps the job from owning itself through its own callback, and the
    // comparison keeps a late completion from clearing a newer job.
    job->SubscribeCompleted(Guard([this, weak = std::weak_ptr<server::ActionQueueJob>(job)] {
        if (_currentActionJob == weak.lock()) _currentActionJob = nullptr;
    }));
    job->Start();
}

void ActionQueueManager::StopQueue() {
    if (auto job = _currentActionJob) {
        job->Cancel();
        // Cancel may complete the job and clear the member through the callback; only a job that
        // is still current is disposed here.
        if (_currentActionJob == job) job->Dispose();
    }
    _currentActionJob = nullptr;
    _pauseController.SetActive(false);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ActionQueueManager::Consume(
    const std::vector<server::ActionConsumeData>& list) {
    return _actionQueueApi->ConsumeBatch(list);
}

void ActionQueueManager::Describe(engine::TypeBuilder<ActionQueueManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
