#pragma once

#include <memory>
#include <vector>

#include "app/disposable.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::app {

// The child jobs a composite job owns, disposed together with it, last added first.
class AsyncJobCollection : public IDisposable {
public:
    // Nulls and duplicates are kept.
    void Add(std::shared_ptr<foundation::IAsyncJob<>> job) { _jobs.push_back(std::move(job)); }
    // Disposes the jobs from the last to the first, skipping nulls; the collection is empty and reusable.
    void Dispose() override;

    std::size_t size() const { return _jobs.size(); }

private:
    std::vector<std::shared_ptr<foundation::IAsyncJob<>>> _jobs;
};

}  // namespace mv8k::app
