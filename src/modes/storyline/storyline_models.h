#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/events/game_event_handler.h"
#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/storyline/storyline_manager.h"

namespace mv8k::modes {

// The map: its points, the star counter, the milestone, the point to show and the level the card shows.
class StorylineManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<StorylineManager> manager() const { return GetItem<StorylineManager>(); }
    std::vector<std::shared_ptr<MapPointEntry>> mapPoints() const;
    int32_t totalTaskCount() const;
    int32_t completedTaskCount() const;
    // The last played point, else the active point, else the map's last; none for an empty map.
    std::shared_ptr<MapPointEntry> targetPoint() const;
    std::shared_ptr<StorylineMilestoneEntry> currentMilestone() const;
    bool hasCurrentMilestone() const;
    // The level card's level, found by its id on the current map, and the price of a play.
    std::shared_ptr<MapLevelEntry> selectedLevel() const;
    std::shared_ptr<server::IPriceData> levelPlayPrice() const;
    void OpenStorylineScreen();
    std::shared_ptr<foundation::IAsyncJob<>> OpenStorylineScreenJob();

    static void Describe(engine::TypeBuilder<StorylineManagerModel>& type);
};

class MapPointEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<MapPointEntry> entry() const { return GetItem<MapPointEntry>(); }
    std::shared_ptr<MapLevelEntry> storylineLevel() const;
    std::shared_ptr<MapLevelEntry> sideLevel() const;
    bool hasSideLevel() const { return sideLevel() != nullptr; }
    int32_t mapTaskCountToUnlock() const;
    int32_t mapCompletedTaskCount() const;
    // Drawn as a star gate.
    bool isMilestone() const { return mapTaskCountToUnlock() > 0; }
    bool isUnlocked() const;

    static void Describe(engine::TypeBuilder<MapPointEntryModel>& type);
};

class MapLevelEntryModel : public forms::ItemModelIChangeable,
                           public app::IGameEventHandler<StorylineLevelCompleteRequireGameEventData> {
public:
    // The game asks for this level to be completed first.
    engine::Event<> completeRequire;

    std::shared_ptr<MapLevelEntry> levelEntry() const { return GetItem<MapLevelEntry>(); }
    std::string levelId() const;
    std::shared_ptr<MapLevelData> levelData() const;
    MapLevelTaskList tasks() const;
    bool isUnlocked() const;
    int32_t taskCount() const;
    int32_t completedTaskCount() const;
    int32_t mapCompletedTaskCount() const;
    bool needMoreCompletedTasks() const;
    bool isPreviousLevelUnlocked() const;
    std::shared_ptr<meta::UserRankData> divisionLock() const;
    std::shared_ptr<meta::LeagueInfo> leagueLockInfo() const;
    // Read live from the ranks.
    bool needDivision() const;
    // Plays the level; the card closes once the race is on its way.
    void Play();
    void PurchaseUnlock();
    // Opens the level's card, which follows the level by its id.
    void OpenCard();

    void HandleEvent(const StorylineLevelCompleteRequireGameEventData& event) override;

    static void Describe(engine::TypeBuilder<MapLevelEntryModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Subscriptions _gameEvents;
};

class MapLevelDataModel : public binding::ItemModel {
public:
    std::shared_ptr<MapLevelData> levelData() const { return GetItem<MapLevelData>(); }
    int32_t index() const;
    bool isSideLevel() const { return index() <= 0; }
    // The index with two digits at least.
    std::string title() const;
    std::shared_ptr<race::MapPackageInfo> packageInfo() const;
    int32_t minVehicleRatingToUnlock() const;
    int32_t mapTaskCountToUnlock() const;
    bool hasTaskCountRestriction() const { return mapTaskCountToUnlock() > 0; }
    std::shared_ptr<server::IPriceData> unlockPrice() const;
    bool hasUnlockPrice() const;
    float bestTime() const;
    bool hasBestTime() const { return bestTime() > 0; }

    static void Describe(engine::TypeBuilder<MapLevelDataModel>& type);
};

class MapLevelTaskEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<MapLevelTaskEntry> entry() const { return GetItem<MapLevelTaskEntry>(); }
    std::shared_ptr<IMapLevelTaskData> task() const;
    bool isCompleted() const;

    static void Describe(engine::TypeBuilder<MapLevelTaskEntryModel>& type);
};

class TimerMapLevelTaskDataModel : public binding::ItemModel {
public:
    std::shared_ptr<TimerMapLevelTaskData> task() const { return GetItem<TimerMapLevelTaskData>(); }
    float maxTime() const;

    static void Describe(engine::TypeBuilder<TimerMapLevelTaskDataModel>& type);
};

class NoCrashMapLevelTaskDataModel : public binding::ItemModel {
public:
    std::shared_ptr<NoCrashMapLevelTaskData> task() const { return GetItem<NoCrashMapLevelTaskData>(); }

    static void Describe(engine::TypeBuilder<NoCrashMapLevelTaskDataModel>& type);
};

class StorylineMilestoneEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<StorylineMilestoneEntry> milestoneEntry() const { return GetItem<StorylineMilestoneEntry>(); }
    int32_t requiredTaskCount() const;
    int32_t completedTaskCount() const;
    int32_t missingTaskCount() const;
    meta::RewardList rewards() const;
    bool isActive() const;
    bool isCompleted() const;
    std::shared_ptr<StorylineManager> storylineManager() const;
    // Sent only while the milestone is reached.
    void Claim();

    static void Describe(engine::TypeBuilder<StorylineMilestoneEntryModel>& type);
};

// Every described field of the finish data, "finishCoins" as `coins` and the bonus multipliers and division
// coins under their screen's names.
class StorylineRaceFinishDataModel : public binding::ItemModel {
public:
    std::shared_ptr<StorylineRaceFinishData> finishData() const { return GetItem<StorylineRaceFinishData>(); }
    bool isNewTimeRecord() const;
    bool allTasksCompleted() const;

    static void Describe(engine::TypeBuilder<StorylineRaceFinishDataModel>& type);
};

}  // namespace mv8k::modes
