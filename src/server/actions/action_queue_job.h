#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/jobs/async_job_collection.h"
#include "server/actions/action_queue_interfaces.h"

namespace mv8k::server {

// One run of the action queue: group by group, one action at a time, each group's consumed ids sent after
// it. Take it from the job pool, set the four fields, start it. Continuations of a run that was cancelled
// or disposed do nothing, so a pre-check or consume of an old run never moves a later run of the same job.
class ActionQueueJob final : public foundation::AsyncJob<ActionQueueResultCode>, public foundation::ICancelableJob {
public:
    using PreProcessor =
        std::function<std::shared_ptr<foundation::IAsyncJob<bool>>(const std::shared_ptr<IActionData>&)>;

    IActionQueueSource* queueSource = nullptr;
    IActionConsumer* consumer = nullptr;
    ActionControllerList* controllerList = nullptr;
    PreProcessor jobPreProcessor;

    // Cancels the shown action and completes with Canceled; nothing is consumed or removed.
    void Cancel() override;

protected:
    bool StartJob() override;
    void OnDispose() override;

private:
    // Runs the steps that follow one another synchronously in a loop, so that a long group of actions that
    // complete at once does not nest calls.
    void Pump();
    void Step();
    void StartAction(const std::shared_ptr<IActionData>& action);
    void StartActionNow(const std::shared_ptr<IActionData>& action);
    void OnActionFinished(const ActionConsumeData& result);
    void ConsumeGroup();
    void FinishGroup();

    std::shared_ptr<foundation::IAsyncJob<>> _actionJob;
    std::shared_ptr<foundation::IAsyncJob<bool>> _consumeJob;
    std::deque<std::shared_ptr<IActionData>> _actionList;
    std::vector<ActionConsumeData> _consumeList;
    app::AsyncJobCollection _jobCollection;
    bool _pumping = false;
    bool _again = false;
};

}  // namespace mv8k::server
