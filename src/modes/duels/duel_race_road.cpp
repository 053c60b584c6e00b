/*
 * Connects a duel to the general race flow at three points: loading, completion and the return to
 * the menu. DuelRaceManager::StartRace fills the loader and the completion with the API and duel
 * id, and LoadRace copies them into a pooled job that requests the start. Completion picks the
 * request by whether the run was finished, and the menu extension then goes back through the
 * manager.
 */
#include "modes/duels/duel_race_road.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/fault.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "modes/duels/duel_race_manager.h"
#include "modes/duels/duel_race_ui_map.h"
#include "modes/road/race_utils.h"

namespace mv8k::modes {

bool DuelRaceLoader::RaceLoadJob::StartJob() {
    return StartAfterRequest([this] { return api->StartDuelRace(duelId); });
}

void DuelRaceLoader::RaceLoadJob::OnDispose() {
    // The job comes from a pool, so its API reference and duel id are released here and not kept
    // until the next use.
    api = nullptr;
    duelId.clear();
    RaceLoadJobBase::OnDispose();
}

std::shared_ptr<foundation::IAsyncJob<bool>> DuelRaceLoader::LoadRace(std::shared_ptr<race::RaceParams> raceParams,
                                                                      server::TransactionContext transactionContext,
                                                                      std::function<void()> beforeRaceLoad) {
    engine::Check(raceParams != nullptr, "A duel load needs the race parameters");
    // The fields must be filled before the job starts, because StartJob reads api and duelId. The
    // job is returned without being started here.
    auto job = foundation::AsyncJobPool::Get<RaceLoadJob>();
    job->api = api;
    job->duelId = duelId;
    job->transactionContext = std::move(transactionContext);
    job->raceParams = std::move(raceParams);
    job->beforeRaceLoad = std::move(beforeRaceLoad);
    return job;
}

std::shared_ptr<race::RaceCompleteJob> DuelRaceComplete::Complete(std::shared_ptr<race::RaceLocalResult> localResult) {
    engine::Check(localResult != nullptr, "A duel completion needs the local result");
    return localResult->finished ? api->CompleteDuelRace(duelId, *localResult)
                                 : api->AbandonDuelRace(duelId, *localResult);
}

// The job ends only when done is called, so the branch without a manager must call it too.
std::shared_ptr<foundation::IAsyncJob<>> DuelRaceMenuLoadExtension::Init() {
    return foundation::AsyncJobUtils::JobFromAction([](std::function<void()> done) {
        auto manager = app::AppComponentRegistry::Get<DuelRaceManager>();
        if (!manager) {
            done();
            return;
        }
        manager->OpenDuelsScreen(std::move(done));
    });
}

}  // namespace mv8k::modes
