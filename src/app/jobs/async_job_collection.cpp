#include "app/jobs/async_job_collection.h"

#include <utility>

namespace mv8k::app {

void AsyncJobCollection::Dispose() {
    // Taken out first: a job disposed here may add to the collection again.
    const auto jobs = std::exchange(_jobs, {});
    for (auto it = jobs.rbegin(); it != jobs.rend(); ++it)
        if (*it) (*it)->Dispose();
}

}  // namespace mv8k::app
