#pragma once

#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"
#include "foundation/jobs/async_job_pool.h"
#include "server/actions/action_data.h"

namespace mv8k::server {

using ActionJob = foundation::IAsyncJob<ActionConsumeData>;

// Plays one action class; the job it returns is unstarted.
template <class TAction>
class IActionController {
public:
    virtual ~IActionController() = default;
    virtual std::shared_ptr<ActionJob> Start(const std::shared_ptr<TAction>& action) = 0;
};

inline constexpr const char* DEFAULT_CONSUME_COMMAND = "consume";

// Base of the jobs that show an action. Cancel ends what the job shows without completing it.
template <class TActionData>
class ActionJobBase : public foundation::AsyncJob<ActionConsumeData>, public foundation::ICancelableJob {
public:
    std::shared_ptr<TActionData> actionData;

    void Complete() { Complete(DEFAULT_CONSUME_COMMAND); }
    virtual void Complete(const std::string& consumeCommand) {
        BeforeComplete();
        const bool skip = actionData && actionData->skipConsume();
        OnCompleted(ActionConsumeData{actionData, consumeCommand, skip});
    }

protected:
    virtual void BeforeComplete() {}
    void OnDispose() override { actionData = nullptr; }
};

// Takes a pooled TJob for each action; FillJobParams sets a controller's extra job fields.
template <class TAction, class TJob>
class ActionControllerBase : public IActionController<TAction> {
public:
    std::shared_ptr<ActionJob> Start(const std::shared_ptr<TAction>& action) override {
        auto job = foundation::AsyncJobPool::Get<TJob>();
        job->actionData = action;
        FillJobParams(*job, action);
        return job;
    }

protected:
    virtual void FillJobParams(TJob&, const std::shared_ptr<TAction>&) {}
};

}  // namespace mv8k::server
