/*
 * Drives one run as a series of steps: fetch a group from the source, play its actions one by one,
 * collect their results, then consume the group and remove it from the source. Pump repeats Step
 * for as long as _again is raised. A step that waits for a job leaves _again low, and the
 * continuation of the action or consume job calls Pump to go on. Continuations test done() first,
 * because the run may have ended while they waited.
 */
#include "server/actions/action_queue_job.h"

#include <algorithm>

#include "app/events/game_events_registry.h"
#include "engine/core/log.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/actions/action_controller_list.h"

namespace mv8k::server {

namespace {
// Lowers the flag on every way out of the scope, exceptions included. If a throwing step left
// _pumping set, later calls of Pump would return without taking a step.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& flag) : flag(flag) { flag = true; }
    ~FlagScope() { flag = false; }
};
}  // namespace

bool ActionQueueJob::StartJob() {
    engine::Check(queueSource && consumer && controllerList,
                  "The action queue needs a source, consumer and controllers");
    Pump();
    return true;
}

void ActionQueueJob::Pump() {
    // Raised before the re-entry test: a call from inside a step, as when an action completes at
    // once, only leaves this mark, and the outer loop takes the next step.
    _again = true;
    if (_pumping) return;
    FlagScope scope(_pumping);
    while (_again && !done()) {
        // Lowered before the step, not after it, or a mark left by a nested Pump would be lost and
        // the run would stall.
        _again = false;
        Step();
    }
}

void ActionQueueJob::Step() {
    // The order of these tests keeps groups apart: waiting actions come before consuming, and
    // consuming before fetching. A group of two takes the steps fetch, play, play, consume, and
    // only then is the source asked again.
    if (!_actionList.empty()) {
        auto action = std::move(_actionList.front());
        _actionList.pop_front();
        StartAction(action);
        return;
    }
    if (!_consumeList.empty()) {
        ConsumeGroup();
        return;
    }
    if (!queueSource->HasNext()) {
        OnCompleted(ActionQueueResultCode::Done);
        return;
    }
    queueSource->GetNextActionGroup(_actionList);
    // Without this exit, a source that reports a next group but appends nothing would be asked
    // again without end.
    if (_actionList.empty()) {
        engine::Log::Error("The action source has a next group but gave no action");
        OnCompleted(ActionQueueResultCode::Done);
        return;
    }
    _again = true;
}

void ActionQueueJob::StartAction(const std::shared_ptr<IActionData>& action) {
    // A missing pre-processor and a null check job mean the same: the action starts without
    // waiting.
    auto check = jobPreProcessor ? jobPreProcessor(action) : nullptr;
    if (!check) {
        StartActionNow(action);
        return;
    }
    _jobCollection.Add(check);
    std::weak_ptr<foundation::IAsyncJob<bool>> weak = check;
    foundation::AsyncJobUtils::Start(check, Guard([this, weak, action] {
                                         auto pinned = weak.lock();
                                         if (done() || !pinned || !pinned->result())
                                             return;  // a false check: the owner is stopping the queue
                                         StartActionNow(action);
                                     }));
}

void ActionQueueJob::StartActionNow(const std::shared_ptr<IActionData>& action) {
    auto job = controllerList->StartAction(action);
    _jobCollection.Add(job);
    // Set before the job starts, since a job may complete inside Start and its continuation only
    // accepts the job held in _actionJob.
    _actionJob = job;
    app::GameEventsRegistry::Invoke(ActionStartedGameEventData{{}, action});
    std::weak_ptr<ActionJob> weak = job;
    foundation::AsyncJobUtils::Start(job, Guard([this, weak] {
                                         auto pinned = weak.lock();
                                         if (done() || !pinned || pinned != _actionJob) return;
                                         OnActionFinished(pinned->result());
                                     }));
}

void ActionQueueJob::OnActionFinished(const ActionConsumeData& result) {
    app::GameEventsRegistry::Invoke(ActionCompletedGameEventData{{}, result.actionData});
    // Cleared before Pump, which may store the next action's job in this field.
    _actionJob = nullptr;
    _consumeList.push_back(result);
    Pump();
}

void ActionQueueJob::ConsumeGroup() {
    // One entry that needs consuming sends the whole list, skipped entries included: flags true
    // and false send both, true and true send nothing.
    const bool allSkipped =
        std::ranges::all_of(_consumeList, [](const ActionConsumeData& entry) { return entry.skipConsume; });
    if (allSkipped) {
        FinishGroup();
        // There is no job to wait for here, so the loop has to be told to go on.
        _again = true;
        return;
    }
    _consumeJob = consumer->Consume(_consumeList);
    engine::Check(_consumeJob != nullptr, "The action consumer gave no job");
    // The result is not read: a failed consume still removes the group here; whatever the bucket still
    // holds comes back with a later reload.
    foundation::AsyncJobUtils::Start(_consumeJob, Guard([this] {
                                         if (done() || !_consumeJob) return;
                                         FinishGroup();
                                         // Taken out of the field before Pump, which may store the
                                         // next group's consume job there.
                                         std::exchange(_consumeJob, nullptr)->Dispose();
                                         Pump();
                                     }));
}

void ActionQueueJob::FinishGroup() {
    for (const ActionConsumeData& entry : _consumeList) queueSource->Remove(entry.actionData);
    _consumeList.clear();
}

void ActionQueueJob::Cancel() {
    if (done()) return;
    if (auto cancelable = std::dynamic_pointer_cast<foundation::ICancelableJob>(_actionJob)) cancelable->Cancel();
    OnCompleted(ActionQueueResultCode::Canceled);
}

// Drops what the run held, including the fields its owner set, so these must be set again before
// another start; StartJob checks all but the pre-processor.
void ActionQueueJob::OnDispose() {
    _jobCollection.Dispose();
    if (auto consume = std::exchange(_consumeJob, nullptr)) consume->Dispose();
    _actionJob = nullptr;
    _consumeList.clear();
    _actionList.clear();
    queueSource = nullptr;
    consumer = nullptr;
    controllerList = nullptr;
    jobPreProcessor = nullptr;
}

}  // namespace mv8k::server
