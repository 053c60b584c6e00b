#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/rewards/reward_data.h"
#include "modes/core/race_finish_coins_data.h"
#include "modes/storyline/storyline_items.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::meta {
class RanksManager;
}  // namespace mv8k::meta

namespace mv8k::modes {

class StorylineManager;

// A level's static description, as the screens show it.
class MapLevelData : public server::IData {
public:
    std::string id;
    int32_t index = 0;  // the point's number from 1 for a main level; -1 for a side level
    std::shared_ptr<race::MapPackageInfo> packageInfo;
    std::string sceneName;
    std::vector<std::shared_ptr<IMapLevelTaskData>> levelTasks;  // only the map simulator fills these
    int32_t minVehicleRatingToUnlock = 0;
    int32_t mapTaskCountToUnlock = 0;
    int32_t minDivisionIndex = 0;
    std::shared_ptr<server::IPriceData> unlockPrice;
    bool hasUnlockPrice = false;
    float bestTime = 0;  // s; 0: never finished
};

// A level on the map, rebuilt with the whole map on every reload.
class MapLevelEntry : public server::EntryBase {
public:
    std::weak_ptr<StorylineManager> storylineManager;
    std::weak_ptr<meta::RanksManager> ranksManager;
    std::string levelId;
    std::shared_ptr<MapLevelData> levelData;
    bool isForceUnlocked = false;
    MapLevelTaskList tasks;
    int32_t completedTaskCount = 0;  // its stars
    int32_t currentVehicleRating = 0;
    int32_t mapCompletedTaskCount = 0;
    std::weak_ptr<MapLevelEntry> previousLevel;  // must have a star first
    bool isPreviousLevelUnlocked = false;
    bool isMilestoneUnlocked = false;
    bool isUnlocked = false;
    std::shared_ptr<meta::UserRankData> divisionLock;
};

class MapLevelPointData : public server::IData {
public:
    std::string storylineLevelId;
    std::string sideLevelId;
    int32_t mapTaskCountToUnlock = 0;  // the main level's star threshold
};

// A point of the map: its main level and perhaps a side level.
class MapPointEntry : public server::EntryBase {
public:
    int32_t index = 0;  // from 0
    std::shared_ptr<MapLevelPointData> pointData;
    std::shared_ptr<MapLevelEntry> storylineLevel;
    std::shared_ptr<MapLevelEntry> sideLevel;
    int32_t totalTaskCount = 0;
    int32_t completedTaskCount = 0;
    bool isUnlocked = false;
    int32_t mapCompletedTaskCount = 0;
    std::weak_ptr<MapPointEntry> prevPoint;
    std::weak_ptr<MapPointEntry> nextPoint;

    // Counts the tasks and stars of both levels again.
    void Refresh();
};

// The milestone the map's stars lead to; one object for the life of the manager.
class StorylineMilestoneEntry : public server::EntryBase {
public:
    std::weak_ptr<StorylineManager> storylineManager;
    int32_t requiredTaskCount = 0;
    int32_t completedTaskCount = 0;
    meta::RewardList rewards;

    bool isActive() const { return requiredTaskCount >= 0; }
    bool isCompleted() const { return completedTaskCount >= requiredTaskCount; }
    int32_t missingTaskCount() const { return std::max(requiredTaskCount - completedTaskCount, 0); }
    void Clear();
};

// What the finish screen shows.
class StorylineRaceFinishData : public server::IData, public RaceFinishCoinsData {
public:
    float raceTime = 0;      // s
    float bestRaceTime = 0;  // s
    MapLevelTaskList tasks;
    meta::RewardList rewards;

    static void Describe(engine::TypeBuilder<StorylineRaceFinishData>& type);
};

}  // namespace mv8k::modes
