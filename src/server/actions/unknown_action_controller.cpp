/*
 * Supplies a job that does no work: it completes inside StartJob, so the queue goes straight on to
 * its next step.
 */
#include "server/actions/unknown_action_controller.h"

namespace mv8k::server {

bool UnknownActionController::EmptyActionJob::StartJob() {
    OnCompleted(ActionConsumeData{actionData, DEFAULT_CONSUME_COMMAND, skipConsume});
    return true;
}

void UnknownActionController::EmptyActionJob::OnDispose() {
    actionData = nullptr;
    skipConsume = false;
}

std::shared_ptr<ActionJob> UnknownActionController::CreateJob(const std::shared_ptr<IActionData>& action) {
    auto job = foundation::AsyncJobPool::Get<EmptyActionJob>();
    job->actionData = action;
    // A null action is accepted and counts as one that is not skipped.
    job->skipConsume = action && action->skipConsume();
    return job;
}

}  // namespace mv8k::server
