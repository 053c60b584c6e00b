#pragma once

#include <functional>
#include <memory>

#include "app/jobs/async_job_collection.h"
#include "foundation/jobs/async_job.h"
#include "race/core/race_params.h"
#include "server/requests/response_data.h"

namespace mv8k::modes {

// Base of a mode's completion job: "complete" for a finished run, "abandon" for one the player left.
class RaceCompleteJobBase : public foundation::AsyncJob<server::ResponseData<std::shared_ptr<race::RaceResult>>> {
public:
    static constexpr const char* FAILED_ERROR = "Failed to complete";

    std::shared_ptr<race::RaceLocalResult> localResult;

protected:
    bool StartJob() override;
    void OnDispose() override;

    // Each sends the mode's request with the race result inputs and calls back with its success.
    virtual void CompleteRace(std::function<void(bool)> callback) = 0;
    virtual void AbandonRace(std::function<void(bool)> callback) = 0;

    void AddChildJob(std::shared_ptr<foundation::IAsyncJob<>> job) { _jobCollection.Add(std::move(job)); }
    void HandleApiRequest(bool requestResult);

private:
    app::AsyncJobCollection _jobCollection;
};

}  // namespace mv8k::modes
