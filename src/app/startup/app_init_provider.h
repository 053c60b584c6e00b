#pragma once

#include <memory>

#include "foundation/jobs/async_job.h"

namespace mv8k::app {

// Makes the job of one start-up step.
class IAppInitProvider {
public:
    virtual ~IAppInitProvider() = default;
    // A new job, not yet started.
    virtual std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() = 0;
};

}  // namespace mv8k::app
