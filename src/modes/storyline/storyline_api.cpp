/*
 * Builds the storyline map for the manager and sends the player's storyline commands, once against
 * the server and once as a local simulation. On the server side, a reload copies the bucket into
 * two storages, joins each point with its level items by id, and hands the finished points and
 * milestone to the manager before refreshing it. The simulator makes up points from the race
 * scenes in the database and passes them on in the same order: points first, then the refresh.
 * Commands don't touch the map here; they only return jobs.
 */
#include "modes/storyline/storyline_api.h"

#include "app/db/db_list.h"
#include "engine/core/log.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "foundation/collections/array_utils.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/core/simulator_replies.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/road/race_utils.h"
#include "modes/storyline/storyline_manager.h"
#include "race/core/race_scene_info.h"
#include "race/objects/track_points.h"
#include "server/requests/modern_request_builder.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::modes {

namespace {

// Completing and abandoning a race differ only in the command and request name; the level id is
// the target of both, and the local result goes along with the request.
std::shared_ptr<race::RaceCompleteJob> ResultRequest(const std::string& levelId, const char* command,
                                                     const char* requestName,
                                                     const race::RaceLocalResult& localResult) {
    return RaceUtils::CreateResultRequestJob(*meta::RequestJobs::CreateRequest(levelId, command, requestName),
                                             localResult);
}

// Fills the fields the server item has. minVehicleRatingToUnlock and levelTasks keep their
// defaults of 0 and empty, and completedTaskCount stays 0 until MapPointEntry::Refresh counts the
// tasks.
std::shared_ptr<MapLevelEntry> CreateLevel(const MapLevelDataItem& item, int32_t index) {
    auto level = std::make_shared<MapLevelEntry>();
    level->levelId = item.id();
    level->isForceUnlocked = item.isForceUnlocked;
    auto data = std::make_shared<MapLevelData>();
    data->index = index;
    data->id = item.id();
    data->sceneName = item.sceneName;
    data->packageInfo = item.packageInfo;
    data->mapTaskCountToUnlock = item.starsToUnlock;
    data->minDivisionIndex = item.minDivisionIndex;
    data->unlockPrice = item.unlockPrice;
    data->hasUnlockPrice = item.hasUnlockPrice;
    data->bestTime = item.bestTime;
    level->levelData = std::move(data);
    level->tasks = item.tasks;
    return level;
}

// The scene may be null, when the database holds none; the level then has no scene name or package
// but still gets its tasks.
std::shared_ptr<MapLevelEntry> SimulatedLevel(std::string id, int32_t index, const race::RaceSceneInfo* scene) {
    auto data = std::make_shared<MapLevelData>();
    data->id = id;
    data->index = index;
    if (scene) {
        data->sceneName = scene->name();
        data->packageInfo = app::DBItemReferenceUtils::Get<race::MapPackageInfo>(scene->package);
    }
    // The required rating grows by 50 with each index: level 4 asks for 200, and a side level,
    // made with index 0, asks for none.
    data->minVehicleRatingToUnlock = index * 50;
    // The order of the tasks matters, as completion below is given to the first ones in the list:
    // 60 s, then 50 s, then no crash.
    for (float time : {60.0f, 50.0f}) {
        auto timer = std::make_shared<TimerMapLevelTaskData>();
        timer->maxTime = time;
        data->levelTasks.push_back(std::move(timer));
    }
    data->levelTasks.push_back(std::make_shared<NoCrashMapLevelTaskData>());
    // Index 2 or less (side levels too): all three done; 3 or 4 the first two; 5 or 6 the first; later none.
    const int32_t completed = index <= 2 ? 3 : index <= 4 ? 2 : index <= 6 ? 1 : 0;
    auto level = std::make_shared<MapLevelEntry>();
    level->levelId = std::move(id);
    for (std::size_t i = 0; i < data->levelTasks.size(); ++i) {
        auto task = std::make_shared<MapLevelTaskEntry>();
        task->taskData = data->levelTasks[i];
        // With index 4, completed is 2, so tasks 0 and 1 are done and task 2, the one without
        // crashes, is open.
        task->isCompleted = static_cast<int32_t>(i) < completed;
        level->tasks.push_back(std::move(task));
    }
    // Moved only now, because the loop above still reads data->levelTasks.
    level->levelData = std::move(data);
    return level;
}

// Offers an error and a success answer for one simulated request. The lambda holds its own copy of
// the success function, so it doesn't depend on this call's parameters after the return.
template <class T>
std::shared_ptr<foundation::IAsyncJob<server::ResponseData<T>>> SimulatedRequest(std::string message,
                                                                                 std::function<T()> success) {
    auto request = server::SimulatorUtils::CreateRequest<T>();
    request->SetMessage(std::move(message)).AddErrorResult("Error").AddResult("Success", [success] {
        return server::ResponseData<T>::Succeed(success());
    });
    return request->CreateJob();
}

// The simulated reply echoes the local result back and sets nothing else in the RaceResult.
std::shared_ptr<race::RaceCompleteJob> SimulatedResult(std::string message,
                                                       std::shared_ptr<race::RaceLocalResult> localResult) {
    return SimulatedRequest<std::shared_ptr<race::RaceResult>>(std::move(message), [localResult] {
        auto result = std::make_shared<race::RaceResult>();
        result->localResult = localResult;
        return result;
    });
}

}  // namespace

// A reply without a readable race is logged and gives null raceParams rather than half-filled
// ones, so callers must test the pointer.
StorylineRaceStartResultData StorylineReplies::ReadStart(const server::ServerRequestOutput& output) {
    auto params = std::make_shared<race::RaceParams>();
    if (!RaceUtils::FillRaceParamsFromServerResult(*params, output)) {
        engine::Log::Warning("The storyline start reply holds no race");
        params = nullptr;
    }
    return StorylineRaceStartResultData{std::move(params)};
}

void ServerStorylineApi::ReloadFromBucket(StorylineManager& manager) {
    auto bucket = meta::AppDataBucketMap::metaBucket();
    // Without a bucket both storages are emptied, so the steps below still run and leave the
    // manager with no points and no active milestone.
    if (bucket) {
        _storylineStorage.FillFromBucket(*bucket);
        _levelStorage.FillFromBucket(*bucket);
    } else {
        _storylineStorage.Clear();
        _levelStorage.Clear();
    }
    // A linear search by item id, giving null when there is none; it runs for each main level and
    // for each side level that is named.
    const auto find = [this](const std::string& id) -> std::shared_ptr<MapLevelDataItem> {
        for (const auto& item : _levelStorage.items())
            if (item->id() == id) return item;
        return nullptr;
    };
    const auto& storylines = _storylineStorage.items();
    // Only the first storyline item is used; further ones in the bucket have no effect.
    const std::shared_ptr<StorylineFeatureDataItem> storyline = storylines.empty() ? nullptr : storylines.front();
    std::vector<std::shared_ptr<MapPointEntry>> points;
    // Counts the points that are kept, not their places in the server's list: if the second of
    // three is left out, the other two get the numbers 1 and 2.
    int32_t index = 1;
    if (storyline)
        for (const auto& pointData : storyline->points) {
            // A point whose level has no item is left off the map, not read as defaults.
            const auto main = find(pointData.storylineLevelId);
            if (!main) {
                engine::Log::Warning("The storyline's level {0} has no Level item", pointData.storylineLevelId);
                continue;
            }
            auto point = std::make_shared<MapPointEntry>();
            auto data = std::make_shared<MapLevelPointData>();
            data->storylineLevelId = pointData.storylineLevelId;
            data->sideLevelId = pointData.sideLevelId;
            // A negative threshold becomes 0 on the point, while the level's own data keeps the
            // server's number: -1 gives 0 here and -1 in levelData.
            data->mapTaskCountToUnlock = std::max(main->starsToUnlock, 0);
            point->pointData = std::move(data);
            point->storylineLevel = CreateLevel(*main, index++);
            if (!pointData.sideLevelId.empty()) {
                // A missing side level costs only itself: the point stays on the map with its main
                // level, and sideLevel remains null.
                if (const auto side = find(pointData.sideLevelId))
                    point->sideLevel = CreateLevel(*side, -1);
                else
                    engine::Log::Warning("The storyline's level {0} has no Level item", pointData.sideLevelId);
            }
            points.push_back(std::move(point));
        }
    // Points and milestone are both handed over before Refresh, so that it works on the new map,
    // and the change is announced only after that.
    manager.SetPoints(std::move(points));
    // A milestone entry with a requirement of -1 answers false to isActive(), whereas 0 would be
    // an active milestone that is already reached.
    if (storyline)
        manager.SetMilestone(storyline->milestoneRequiredTaskCount, storyline->milestoneRewards);
    else
        manager.SetMilestone(-1, {});
    manager.Refresh();
    manager.MarkMapAsChanged();
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StorylineRaceStartResultData>>>
ServerStorylineApi::StartRace(const std::string& levelId) {
    return meta::RequestJobs::CreateRequest(levelId, "start", "StartStorylineRace")
        ->CreateRequestJobWithDataResponse<StorylineRaceStartResultData>(&StorylineReplies::ReadStart);
}

// The result is dereferenced at once, so it must not be null; the same holds for AbandonLevel.
std::shared_ptr<race::RaceCompleteJob> ServerStorylineApi::LevelComplete(
    const std::string& levelId, std::shared_ptr<race::RaceLocalResult> result) {
    return ResultRequest(levelId, "complete", "CompleteStorylineRace", *result);
}

std::shared_ptr<race::RaceCompleteJob> ServerStorylineApi::AbandonLevel(const std::string& levelId,
                                                                        std::shared_ptr<race::RaceLocalResult> result) {
    return ResultRequest(levelId, "abandon", "AbandonStorylineRace", *result);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerStorylineApi::UnlockLevel(const std::string& levelId) {
    return meta::RequestJobs::Command(levelId, "unlock", "UnlockStorylineLevel");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerStorylineApi::ApplyFinishBonus(const std::string& actionId) {
    // The target here is the id of the finish action, not of the level.
    return meta::RequestJobs::Command(actionId, "applyBonus", "ApplyStorylineRaceBonus");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerStorylineApi::ClaimMilestone() {
    // The milestone belongs to the storyline as a whole, so the feature name stands where other
    // commands put a level id.
    return meta::RequestJobs::Command(STORYLINE_FEATURE_NAME, "consumeMilestone", "ClaimStorylineMilestone");
}

void ServerStorylineApi::Describe(engine::TypeBuilder<ServerStorylineApi>& type) {
    type.Base<server::ServerApiBase>();
}

// The scenes are shuffled on each call, so a level id can have a different scene after every
// reload, while ids, thresholds and completed tasks stay the same.
void SimulatorStorylineApi::GenerateMap(StorylineManager& manager) {
    std::vector<const race::RaceSceneInfo*> scenes;
    for (const auto& scene : app::DBList::GetItems<race::RaceSceneInfo>()) scenes.push_back(scene.get());
    foundation::ArrayUtils::Shuffle(scenes);
    std::size_t next = 0;
    const auto scene = [&]() -> const race::RaceSceneInfo* {
        // Deals the scenes out in turn and starts again at the end: with 4 scenes, the fifth call
        // returns the first one. The empty check also keeps the remainder from dividing by zero.
        return scenes.empty() ? nullptr : scenes[next++ % scenes.size()];
    };
    std::vector<std::shared_ptr<MapPointEntry>> points;
    for (int32_t k = 0; k < POINT_COUNT; ++k) {
        // Every fifth point after the first is a milestone, and multiples of 3 get a side level
        // unless they are milestones too: k = 3 has a side level, k = 5 a threshold, and k = 15
        // only the threshold.
        const bool milestone = k > 0 && k % 5 == 0;
        const bool side = k > 0 && k % 5 != 0 && k % 3 == 0;
        auto point = std::make_shared<MapPointEntry>();
        auto data = std::make_shared<MapLevelPointData>();
        data->storylineLevelId = engine::text::Format("storyline_level_{0}", k + 1);
        data->sideLevelId = side ? engine::text::Format("side_level_{0}", k + 1) : std::string();
        // The threshold is twice the point's position, so k = 10 asks for 20 stars; points that
        // are not milestones ask for none.
        data->mapTaskCountToUnlock = milestone ? 2 * k : 0;
        point->storylineLevel = SimulatedLevel(data->storylineLevelId, k + 1, scene());
        if (side) point->sideLevel = SimulatedLevel(data->sideLevelId, 0, scene());
        // The level ids in data are read just above, so it can be moved into the point only here.
        point->pointData = std::move(data);
        points.push_back(std::move(point));
    }
    manager.SetPoints(std::move(points));
    manager.Refresh();
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorStorylineApi::Reload(const server::DataObserverInput&,
                                                                           StorylineManager& manager) {
    // The job keeps a reference to the manager, which must therefore live until the job has run.
    return foundation::AsyncJobUtils::JobFromAction<bool>([&manager] {
        GenerateMap(manager);
        return true;
    });
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StorylineRaceStartResultData>>>
SimulatorStorylineApi::StartRace(const std::string& levelId) {
    // A simulated success carries no race: raceParams is null, just as for a server reply that
    // holds none.
    return SimulatedRequest<StorylineRaceStartResultData>(engine::text::Format("Start race in level \"{0}\"", levelId),
                                                          [] { return StorylineRaceStartResultData{}; });
}

std::shared_ptr<race::RaceCompleteJob> SimulatorStorylineApi::LevelComplete(
    const std::string& levelId, std::shared_ptr<race::RaceLocalResult> result) {
    return SimulatedResult(engine::text::Format("Complete race in level \"{0}\"", levelId), std::move(result));
}

std::shared_ptr<race::RaceCompleteJob> SimulatorStorylineApi::AbandonLevel(
    const std::string& levelId, std::shared_ptr<race::RaceLocalResult> result) {
    return SimulatedResult(engine::text::Format("Abandon race in level \"{0}\"", levelId), std::move(result));
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorStorylineApi::UnlockLevel(const std::string& levelId) {
    return meta::SimulatorReplies::ErrorOrTrue(engine::text::Format("Unlock level \"{0}\"", levelId), nullptr);
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorStorylineApi::ApplyFinishBonus(const std::string&) {
    return meta::SimulatorReplies::ErrorOrTrue("Apply finish bonus", nullptr);
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorStorylineApi::ClaimMilestone() {
    return meta::SimulatorReplies::ErrorOrTrue("Claim storyline milestone", nullptr);
}

void SimulatorStorylineApi::Describe(engine::TypeBuilder<SimulatorStorylineApi>& type) {
    type.Base<server::SimulatorApiBase>();
}

}  // namespace mv8k::modes
