/*
 * Ties the quick race to the road's load and completion steps through a shared IQuickRaceApi.
 * LoadRace fills in a pooled job and returns it without starting it; once the job runs, its
 * request is the api's StartRace.
 */
#include "modes/quick/quick_race_road.h"

#include "engine/core/fault.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "modes/road/race_utils.h"

namespace mv8k::modes {

// The lambda reads `api` when it is called, so the job must still hold it by then.
bool QuickRaceLoader::QuickRaceLoadJob::StartJob() {
    return StartAfterRequest([this] { return api->StartRace(); });
}

// The job came from a pool; dropping `api` keeps an idle job from holding it alive.
void QuickRaceLoader::QuickRaceLoadJob::OnDispose() {
    api = nullptr;
    RaceLoadJobBase::OnDispose();
}

std::shared_ptr<foundation::IAsyncJob<bool>> QuickRaceLoader::LoadRace(std::shared_ptr<race::RaceParams> raceParams,
                                                                       server::TransactionContext transactionContext,
                                                                       std::function<void()> beforeRaceLoad) {
    engine::Check(raceParams != nullptr, "A quick race load needs the race parameters");
    auto job = foundation::AsyncJobPool::Get<QuickRaceLoadJob>();
    job->api = api;
    job->transactionContext = std::move(transactionContext);
    job->raceParams = std::move(raceParams);
    job->beforeRaceLoad = std::move(beforeRaceLoad);
    return job;
}

std::shared_ptr<race::RaceCompleteJob> QuickRaceComplete::Complete(std::shared_ptr<race::RaceLocalResult> localResult) {
    engine::Check(localResult != nullptr, "A quick race completion needs the local result");
    // `finished` is read before either branch moves the pointer away.
    return localResult->finished ? api->CompleteRace(std::move(localResult)) : api->AbandonRace(std::move(localResult));
}

}  // namespace mv8k::modes
