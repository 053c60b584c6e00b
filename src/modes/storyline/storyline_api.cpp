#include "modes/storyline/storyline_api.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "meta/core/app_data_bucket_map.h"
#include "modes/road/race_utils.h"
#include "modes/storyline/storyline_manager.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {

namespace {

std::shared_ptr<server::ModernRequestBuilder> Request(const std::string& item, const char* command,
                                                      const char* requestName) {
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetCommand(item, std::string(command)).SetRequestName(requestName).AddDefaultInput();
    return builder;
}

std::shared_ptr<race::RaceCompleteJob> ResultRequest(const std::string& levelId, const char* command,
                                                     const char* requestName,
                                                     const race::RaceLocalResult& localResult) {
    auto builder = Request(levelId, command, requestName);
    RaceUtils::AddInputFromRaceResult(*builder, localResult);
    return builder->CreateRequestJobWithDataResponse<std::shared_ptr<race::RaceResult>>(
        &RaceUtils::CreateRaceResultFromServerResult);
}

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

}  // namespace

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
    if (bucket) {
        _storylineStorage.FillFromBucket(*bucket);
        _levelStorage.FillFromBucket(*bucket);
    } else {
        _storylineStorage.Clear();
        _levelStorage.Clear();
    }
    const auto find = [this](const std::string& id) -> std::shared_ptr<MapLevelDataItem> {
        for (const auto& item : _levelStorage.items())
            if (item->id() == id) return item;
        return nullptr;
    };
    const auto& storylines = _storylineStorage.items();
    const std::shared_ptr<StorylineFeatureDataItem> storyline = storylines.empty() ? nullptr : storylines.front();
    std::vector<std::shared_ptr<MapPointEntry>> points;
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
            data->mapTaskCountToUnlock = std::max(main->starsToUnlock, 0);
            point->pointData = std::move(data);
            point->storylineLevel = CreateLevel(*main, index++);
            if (!pointData.sideLevelId.empty()) {
                if (const auto side = find(pointData.sideLevelId))
                    point->sideLevel = CreateLevel(*side, -1);
                else
                    engine::Log::Warning("The storyline's level {0} has no Level item", pointData.sideLevelId);
            }
            points.push_back(std::move(point));
        }
    manager.SetPoints(std::move(points));
    if (storyline)
        manager.SetMilestone(storyline->milestoneRequiredTaskCount, storyline->milestoneRewards);
    else
        manager.SetMilestone(-1, {});
    manager.Refresh();
    manager.MarkMapAsChanged();
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<StorylineRaceStartResultData>>>
ServerStorylineApi::StartRace(const std::string& levelId) {
    return Request(levelId, "start", "StartStorylineRace")
        ->CreateRequestJobWithDataResponse<StorylineRaceStartResultData>(&StorylineReplies::ReadStart);
}

std::shared_ptr<race::RaceCompleteJob> ServerStorylineApi::LevelComplete(
    const std::string& levelId, std::shared_ptr<race::RaceLocalResult> result) {
    return ResultRequest(levelId, "complete", "CompleteStorylineRace", *result);
}

std::shared_ptr<race::RaceCompleteJob> ServerStorylineApi::AbandonLevel(const std::string& levelId,
                                                                        std::shared_ptr<race::RaceLocalResult> result) {
    return ResultRequest(levelId, "abandon", "AbandonStorylineRace", *result);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerStorylineApi::UnlockLevel(const std::string& levelId) {
    return Request(levelId, "unlock", "UnlockStorylineLevel")->CreateRequestJobBool();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerStorylineApi::ApplyFinishBonus(const std::string& actionId) {
    return Request(actionId, "applyBonus", "ApplyStorylineRaceBonus")->CreateRequestJobBool();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerStorylineApi::ClaimMilestone() {
    return Request(STORYLINE_FEATURE_NAME, "consumeMilestone", "ClaimStorylineMilestone")->CreateRequestJobBool();
}

void ServerStorylineApi::Describe(engine::TypeBuilder<ServerStorylineApi>& type) {
    type.Base<server::ServerApiBase>();
}

}  // namespace mv8k::modes
