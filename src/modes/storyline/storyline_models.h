#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/storyline/storyline_manager.h"

namespace mv8k::modes {

// The map: its points, the star counter, the milestone and the level its card shows.
class StorylineManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<StorylineManager> manager() const { return GetItem<StorylineManager>(); }
    std::vector<std::shared_ptr<MapPointEntry>> mapPoints() const;
    int32_t completedTaskCount() const;
    int32_t totalTaskCount() const;
    int32_t targetPointIndex() const;
    bool hasMilestone() const;
    int32_t milestoneTaskCount() const;
    bool canClaimMilestone() const;
    meta::RewardList milestoneRewards() const;
    void ClaimMilestone();
    void OpenMap();

    // The card's level, found by its id on the current map.
    std::shared_ptr<MapLevelEntry> selectedLevel() const;
    std::string selectedTitle() const;
    MapLevelTaskList selectedTasks() const;
    bool selectedHasBestTime() const;
    float selectedBestTime() const;
    bool selectedIsUnlocked() const;
    bool selectedHasUnlockPrice() const;
    std::shared_ptr<server::IPriceData> selectedUnlockPrice() const;
    std::shared_ptr<server::IPriceData> playPrice() const;
    void PlaySelected();
    void UnlockSelected();

    static void Describe(engine::TypeBuilder<StorylineManagerModel>& type);
};

// A point of the map: its number, stars, lock and star gate, and its side level.
class MapPointEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<MapPointEntry> point() const { return GetItem<MapPointEntry>(); }
    int32_t number() const;
    int32_t stars() const;
    bool isLocked() const;
    bool hasStarGate() const;
    int32_t starGate() const;
    bool hasSideLevel() const;
    int32_t sideStars() const;
    bool isSideLocked() const;
    // Opens the level card of the main or the side level.
    void OpenMain();
    void OpenSide();

    static void Describe(engine::TypeBuilder<MapPointEntryModel>& type);
};

// A task of a level: its time and whether it is done.
class MapLevelTaskEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<MapLevelTaskEntry> task() const { return GetItem<MapLevelTaskEntry>(); }
    float time() const;
    bool isCompleted() const;

    static void Describe(engine::TypeBuilder<MapLevelTaskEntryModel>& type);
};

class StorylineRaceFinishDataModel : public binding::ItemModel {
public:
    std::shared_ptr<StorylineRaceFinishData> finishData() const { return GetItem<StorylineRaceFinishData>(); }
    float raceTime() const;
    float bestRaceTime() const;
    // The run is the level's best time.
    bool isNewRecord() const;
    MapLevelTaskList tasks() const;
    int32_t coins() const;
    bool hasBonus() const;
    bool isBonusApplied() const;
    float bonusCoinsMultiplier() const;
    std::shared_ptr<server::IPriceData> bonusPrice() const;
    bool hasDivisionBonus() const;
    int32_t divisionCoins() const;
    float divisionCoinsMultiplier() const;

    static void Describe(engine::TypeBuilder<StorylineRaceFinishDataModel>& type);
};

}  // namespace mv8k::modes
