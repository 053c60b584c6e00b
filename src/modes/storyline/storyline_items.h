#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/ranks/rank_data.h"
#include "meta/restrictions/restriction_data.h"
#include "meta/rewards/reward_data.h"
#include "modes/core/race_finish_coins_data.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::race {
class MapPackageInfo;
}  // namespace mv8k::race

namespace mv8k::modes {

// What a level asks of a run; a star for each one done.
class IMapLevelTaskData : public server::IData {};

// Finish within `maxTime`.
class TimerMapLevelTaskData final : public IMapLevelTaskData {
public:
    float maxTime = 0;  // s
};

// Finish without a crash. The server sends none; the map simulator makes them.
class NoCrashMapLevelTaskData final : public IMapLevelTaskData {};

// One task of a level and whether the player has done it.
class MapLevelTaskEntry final : public foundation::IChangeable {
public:
    std::shared_ptr<IMapLevelTaskData> taskData;
    bool isCompleted = false;
};
using MapLevelTaskList = std::vector<std::shared_ptr<MapLevelTaskEntry>>;

// Reads one task object by its "type".
class IMapTaskSerializer {
public:
    virtual ~IMapTaskSerializer() = default;
    virtual bool DeserializeTaskFromJson(const std::string& typeKey, const std::shared_ptr<foundation::Hash>& json,
                                         std::shared_ptr<IMapLevelTaskData>& task) = 0;
};

// The first of its readers that takes the type.
class CompositeMapTaskSerializer final : public IMapTaskSerializer {
public:
    std::vector<std::shared_ptr<IMapTaskSerializer>> serializers;
    bool DeserializeTaskFromJson(const std::string& typeKey, const std::shared_ptr<foundation::Hash>& json,
                                 std::shared_ptr<IMapLevelTaskData>& task) override;
};

// "AchieveTime", with the time in "time".
class TimeMapTaskSerializer final : public IMapTaskSerializer {
public:
    bool DeserializeTaskFromJson(const std::string& typeKey, const std::shared_ptr<foundation::Hash>& json,
                                 std::shared_ptr<IMapLevelTaskData>& task) override;
};

// "Level": one level of the map; its id is the level's id.
class MapLevelDataItem : public server::DataItem {
public:
    std::string sceneName;
    std::shared_ptr<race::MapPackageInfo> packageInfo;  // that of the scene's race record; none without one
    bool isForceUnlocked = false;
    int32_t starsToUnlock = 0;  // stars on the whole map
    int32_t minDivisionIndex = 0;
    float bestTime = 0;  // s; 0 before the level is first finished
    MapLevelTaskList tasks;
    std::shared_ptr<server::DataCommand> unlockCommand;  // buys the level open
    bool hasUnlockPrice = false;
    std::shared_ptr<server::IPriceData> unlockPrice;
};

// "Storyline": the map's points in order and the current milestone.
class StorylineFeatureDataItem : public server::DataItem {
public:
    struct PointData {
        std::string storylineLevelId;  // "main"
        std::string sideLevelId;       // "side"; empty: the point has none
    };
    std::vector<PointData> points;
    int32_t milestoneRequiredTaskCount = 0;
    meta::RewardList milestoneRewards;
};

// "StorylineReward": the queued result of a finished storyline race.
class StorylineRaceFinishActionDataItem : public server::ActionDataItemBase, public RaceFinishBonusOffer {
public:
    float time = 0;      // s
    float bestTime = 0;  // s
    MapLevelTaskList tasks;
    std::shared_ptr<server::DataCommand> consumeCommand;
    int32_t finishCoins = 0;
    meta::RewardList rewards;
    bool hasBonus = false;
    bool hasDivisionBonus = false;
};

// "OpenStorylineMenuScreenAction": opens the storyline screen.
class OpenStorylineMapActionDataItem : public server::ActionDataItemBase {};

// The condition that a storyline level has been completed.
class StorylineLevelCompleteRestrictionData final : public meta::IRestrictionData {
public:
    std::string levelId;
};

// "levelCompletedCondition" in a command, naming the level in "target".
class StorylineLevelCompleteDataCommandItem final : public meta::IRestrictionDataCommandItem {
public:
    std::string levelId;
    std::shared_ptr<meta::IRestrictionData> GetRestriction() override;
};

class MapLevelDataItemSerializer final : public server::ITypedDataItemSerializer<MapLevelDataItem> {
public:
    explicit MapLevelDataItemSerializer(std::shared_ptr<IMapTaskSerializer> tasks) : _tasks(std::move(tasks)) {}
    void Deserialize(MapLevelDataItem& item, const server::DataItemSerializationContext& context) override;

private:
    std::shared_ptr<IMapTaskSerializer> _tasks;
};

class StorylineFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<StorylineFeatureDataItem> {
public:
    void Deserialize(StorylineFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};

class StorylineRaceFinishActionDataItemSerializer final
    : public server::ITypedDataItemSerializer<StorylineRaceFinishActionDataItem> {
public:
    explicit StorylineRaceFinishActionDataItemSerializer(std::shared_ptr<IMapTaskSerializer> tasks)
        : _tasks(std::move(tasks)) {}
    void Deserialize(StorylineRaceFinishActionDataItem& item,
                     const server::DataItemSerializationContext& context) override;

private:
    std::shared_ptr<IMapTaskSerializer> _tasks;
};

class StorylineLevelCompleteDataCommandItemSerializer final
    : public server::ITypedDataCommandItemSerializer<StorylineLevelCompleteDataCommandItem> {
public:
    void Deserialize(StorylineLevelCompleteDataCommandItem& item,
                     const server::DataCommandItemSerializationContext& context) override;
};

namespace StorylineItemUtils {
// The reader of every task kind the server sends.
std::shared_ptr<IMapTaskSerializer> CreateTaskSerializer();
// Empties `tasks`, then one entry per object of "tasks" whose type a reader takes; others are skipped.
void ReadTasks(IMapTaskSerializer& reader, const std::shared_ptr<foundation::Hash>& json, MapLevelTaskList& tasks);
}  // namespace StorylineItemUtils

}  // namespace mv8k::modes
