#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "foundation/jobs/async_job.h"
#include "server/actions/action_data.h"

namespace mv8k::server {

class ActionControllerList;

// The pending actions. Whenever HasNext is true, GetNextActionGroup appends at least one action.
class IActionQueueSource {
public:
    virtual ~IActionQueueSource() = default;
    virtual bool HasNext() = 0;
    virtual void GetNextActionGroup(std::deque<std::shared_ptr<IActionData>>& queue) = 0;
    // By identity; an action no longer there is ignored.
    virtual void Remove(const std::shared_ptr<IActionData>& action) = 0;
};

// Tells the server which actions were consumed; the job's result is whether that succeeded.
class IActionConsumer {
public:
    virtual ~IActionConsumer() = default;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> Consume(const std::vector<ActionConsumeData>& list) = 0;
};

class IActionQueueLauncher {
public:
    virtual ~IActionQueueLauncher() = default;
    virtual bool isActive() const = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<ActionQueueResultCode>> currentQueueJob() const = 0;
    virtual void StopQueue() = 0;
    virtual void StartQueue() = 0;
};

class IActionQueueSettingsProvider {
public:
    virtual ~IActionQueueSettingsProvider() = default;
    virtual void SetupActionQueue(ActionControllerList& list) = 0;
};

}  // namespace mv8k::server
