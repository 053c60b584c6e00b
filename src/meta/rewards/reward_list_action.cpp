/*
 * Carries out an action that shows rewards and is then consumed. The serializer takes the rewards
 * out of the consume command, and the controller copies them into a pooled job. That job runs a
 * RewardListJob, whose end completes the outer job with the consume data. RewardQueueJob is a
 * separate way to show rewards, one screen after another.
 */
#include "meta/rewards/reward_list_action.h"

#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/rewards/reward_utils.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::meta {

void RewardListActionDataItemSerializer::Deserialize(RewardListActionDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    std::shared_ptr<server::IDataItem> owner = context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
    item.consumeCommand = server::DataCommandUtils::CreateDataCommandFromJson(owner, context, "consume");
    RewardUtils::GetRewardsFromCommand(item.consumeCommand.get(), item.rewards);
}

bool RewardListJob::StartJob() {
    RewardQueueUtils::ShowRewardListScreen(rewardList, Guard([this] {
                                               // The done test keeps a late or repeated callback
                                               // from completing the job twice.
                                               if (!done()) OnCompleted();
                                           }));
    return true;
}

void RewardListJob::Cancel() {
    RewardQueueUtils::HideRewardListScreen();
}

bool RewardQueueJob::StartJob() {
    _next = 0;
    ShowNext();
    return true;
}

void RewardQueueJob::ShowNext() {
    // An empty list completes the job at once, without a screen.
    if (_next >= rewardList.size()) return OnCompleted();
    // Each callback remembers its own index, so only the latest screen can advance the queue. The
    // first screen has index 0 and leaves _next at 1, which passes; once the second is shown _next
    // is 2, and another call from the first is ignored.
    const std::size_t index = _next++;
    RewardQueueUtils::ShowRewardScreen(rewardList[index], Guard([this, index] {
                                           if (!done() && _next == index + 1) ShowNext();
                                       }));
}

void RewardQueueJob::Cancel() {
    RewardQueueUtils::HideRewardScreen();
}

void RewardQueueJob::OnDispose() {
    rewardList.clear();
    _next = 0;
}

bool ActionRewardQueueJob::StartJob() {
    _rewardQueueJob = foundation::AsyncJobPool::Get<RewardListJob>();
    _rewardQueueJob->rewardList = rewardList;
    foundation::AsyncJobUtils::Start(
        _rewardQueueJob, Guard([this] {
            if (!done())
                OnCompleted(server::ActionConsumeData{actionData, server::DEFAULT_CONSUME_COMMAND, skipConsume});
        }));
    return true;
}

void ActionRewardQueueJob::Cancel() {
    if (_rewardQueueJob) _rewardQueueJob->Cancel();
}

void ActionRewardQueueJob::OnDispose() {
    // Moving the pointer out first leaves the member null while the inner job is being disposed.
    if (auto inner = std::move(_rewardQueueJob)) inner->Dispose();
    _rewardQueueJob = nullptr;
    actionData = nullptr;
    skipConsume = false;
    rewardList.clear();
}

// Returns the job filled but not started; the rewards are copied, so clearing the job's list on
// dispose leaves the action's own list intact.
std::shared_ptr<server::ActionJob> RewardListActionController::Start(
    const std::shared_ptr<RewardListActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<ActionRewardQueueJob>();
    job->actionData = action;
    job->skipConsume = action->skipConsume();
    job->rewardList = action->rewards;
    return job;
}

}  // namespace mv8k::meta
