/*
 * Builds the load, completion, exit and crash parts of a storyline race and ties them to one level
 * and one API. CreateRaceWrapper fills the parts before the race. Later the loader hands its
 * references to a pooled job that asks the server to start the level, and the completion part
 * reports the result by the level's id.
 */
#include "modes/storyline/storyline_road.h"

#include "engine/core/fault.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "modes/road/default_race_handlers.h"
#include "modes/road/race_utils.h"
#include "modes/storyline/storyline_manager.h"

namespace mv8k::modes {

bool StorylineRaceLoader::RaceLoadJob::StartJob() {
    return StartAfterRequest([this] { return api->StartRace(levelEntry->levelData->id); });
}

// The job comes from a pool, so it must let go of the level and the API here or they would stay
// alive while it waits for reuse.
void StorylineRaceLoader::RaceLoadJob::OnDispose() {
    api = nullptr;
    levelEntry = nullptr;
    restrictionComponent = nullptr;
    RaceLoadJobBase::OnDispose();
}

std::shared_ptr<foundation::IAsyncJob<bool>> StorylineRaceLoader::LoadRace(
    std::shared_ptr<race::RaceParams> raceParams, server::TransactionContext transactionContext,
    std::function<void()> beforeRaceLoad) {
    engine::Check(raceParams != nullptr, "A storyline race load needs the race parameters");
    auto job = foundation::AsyncJobPool::Get<RaceLoadJob>();
    job->api = api;
    job->levelEntry = levelEntry;
    job->restrictionComponent = restrictionComponent;
    job->transactionContext = std::move(transactionContext);
    job->raceParams = std::move(raceParams);
    job->beforeRaceLoad = std::move(beforeRaceLoad);
    return job;
}

std::shared_ptr<race::RaceCompleteJob> StorylineRaceComplete::Complete(
    std::shared_ptr<race::RaceLocalResult> localResult) {
    engine::Check(localResult != nullptr, "A storyline race completion needs the local result");
    // The finished flag is read before either branch moves the result away.
    return localResult->finished ? api->LevelComplete(levelData->id, std::move(localResult))
                                 : api->AbandonLevel(levelData->id, std::move(localResult));
}

// The first callback is left unnamed because it is not used; the job finishes once the menu
// callback has run.
std::shared_ptr<foundation::IAsyncJob<>> StorylineRaceCrash::Crash(std::function<void()>,
                                                                   std::function<void()> onShowGui) {
    return foundation::AsyncJobUtils::JobFromAction([onShowGui = std::move(onShowGui)] {
        if (onShowGui) onShowGui();
    });
}

std::shared_ptr<race::SimpleRaceWrapper> StorylineRoad::CreateRaceWrapper(
    std::shared_ptr<IStorylineApi> api, std::shared_ptr<MapLevelEntry> level,
    std::shared_ptr<MapLevelRestrictionComponent> restrictions) {
    auto wrapper = std::make_shared<race::SimpleRaceWrapper>();
    auto loader = std::make_shared<StorylineRaceLoader>();
    loader->api = api;
    loader->levelEntry = level;
    loader->restrictionComponent = std::move(restrictions);
    auto complete = std::make_shared<StorylineRaceComplete>();
    // The level's values, not its entry: the next reply rebuilds the map.
    complete->levelData = level->levelData;
    // Moved here because this is the last use; the loader took its copy above.
    complete->api = std::move(api);
    auto exit = std::make_shared<DefaultRaceExit>();
    exit->menuLoaderExtension = std::make_shared<StorylineManager::RaceMenuLoadExtenstion>();
    wrapper->raceLoader = loader;
    wrapper->raceComplete = complete;
    wrapper->raceExit = exit;
    wrapper->raceCrash = std::make_shared<StorylineRaceCrash>();
    return wrapper;
}

}  // namespace mv8k::modes
