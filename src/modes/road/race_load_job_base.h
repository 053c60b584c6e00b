#pragma once

#include <functional>
#include <memory>

#include "app/jobs/async_job_collection.h"
#include "foundation/jobs/async_job.h"
#include "foundation/jobs/async_job_utils.h"
#include "race/core/race_params.h"
#include "server/data/commands/price_data.h"
#include "server/requests/transaction_utils.h"

namespace mv8k::modes {

// Base of a mode's load job: the mode's start request (skipped on a checkpoint retry), the copy of what the
// reply owns into the run's parameters, then the scene load. Completes with whether the race was started.
class RaceLoadJobBase : public foundation::AsyncJob<bool> {
public:
    server::TransactionContext transactionContext;
    std::shared_ptr<race::RaceParams> raceParams;
    std::function<void()> beforeRaceLoad;  // may be empty

protected:
    void OnDispose() override;

    // The job is disposed with this one, last added first.
    void AddChildJob(std::shared_ptr<foundation::IAsyncJob<>> job) { _jobCollection.Add(std::move(job)); }
    // The start: on a checkpoint retry the level loads at once; else after the mode's start request, which
    // `sendRequest` makes, and whose reply carries the race ("raceParams" in its data).
    template <class SendRequest>
    bool StartAfterRequest(SendRequest sendRequest) {
        if (LoadsAtOnce()) return true;
        auto request = sendRequest();
        AddChildJob(request);
        foundation::AsyncJobUtils::Start(request, Guard([this, request] {
                                             const auto& response = request->result();
                                             HandleApiRequest(response.success, response.data.raceParams);
                                         }));
        return true;
    }
    // The start request's end: a failed request, or a reply without a race, fails the load.
    void HandleApiRequest(bool requestResult, const std::shared_ptr<race::RaceParams>& requestRaceParams);
    void LoadRace();
    // Pays a price before a start; a null price is free. The callback learns whether it was paid.
    void UsePrice(std::shared_ptr<server::IPriceData> priceData, std::function<void(bool)> callback);

private:
    // A checkpoint retry needs no start request: loads the level and says so.
    bool LoadsAtOnce();
    void HandleRaceLoad(bool loadResult) { OnCompleted(loadResult); }

    app::AsyncJobCollection _jobCollection;
};

}  // namespace mv8k::modes
