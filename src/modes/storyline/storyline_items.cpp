/*
 * Fills the storyline's data items from server JSON: map levels, the map's points and milestone,
 * finished races and the level condition of a command. Levels and race results share one path for
 * tasks: ReadTasks offers each JSON object to the IMapTaskSerializer given at construction and
 * keeps what it accepts. Commands nested in an item are created with that item as owner, looked up
 * in the context's bucket by id. Lists are emptied before they are filled, so reading into the
 * same item again replaces its content.
 */
#include "modes/storyline/storyline_items.h"

#include "app/db/db_list.h"
#include "foundation/json/json_values_utils.h"
#include "meta/prices/price_utils.h"
#include "meta/rewards/reward_utils.h"
#include "race/core/race_scene_info.h"
#include "race/objects/track_points.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// Deserialize gets a plain reference, but the command factories take a shared owner, so the shared
// pointer is fetched by id. Without a bucket the owner is null.
std::shared_ptr<server::IDataItem> StorylineOwnerOf(const server::IDataItem& item,
                                                    const server::DataItemSerializationContext& context) {
    return context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
}

// An empty name or a scene without a record gives null; the database is not asked about an empty
// name.
std::shared_ptr<race::MapPackageInfo> PackageOf(const std::string& sceneName) {
    auto scene = sceneName.empty() ? nullptr : app::DBList::GetItem<race::RaceSceneInfo>(sceneName);
    return scene ? app::DBItemReferenceUtils::Get<race::MapPackageInfo>(scene->package) : nullptr;
}

}  // namespace

bool CompositeMapTaskSerializer::DeserializeTaskFromJson(const std::string& typeKey,
                                                         const std::shared_ptr<foundation::Hash>& json,
                                                         std::shared_ptr<IMapLevelTaskData>& task) {
    // Order matters: the first reader that accepts the type ends the search. Null readers are
    // passed over.
    for (const auto& serializer : serializers)
        if (serializer && serializer->DeserializeTaskFromJson(typeKey, json, task)) return true;
    // Also reached with no readers at all, so a refusal never leaves the caller's earlier task in
    // place.
    task = nullptr;
    return false;
}

bool TimeMapTaskSerializer::DeserializeTaskFromJson(const std::string& typeKey,
                                                    const std::shared_ptr<foundation::Hash>& json,
                                                    std::shared_ptr<IMapLevelTaskData>& task) {
    if (typeKey != "AchieveTime") {
        task = nullptr;
        return false;
    }
    // Built under its own type first, because maxTime is not reachable through the
    // IMapLevelTaskData pointer.
    auto timer = std::make_shared<TimerMapLevelTaskData>();
    timer->maxTime = Json::GetSingle(json, "time");
    task = std::move(timer);
    return true;
}

std::shared_ptr<IMapTaskSerializer> StorylineItemUtils::CreateTaskSerializer() {
    auto composite = std::make_shared<CompositeMapTaskSerializer>();
    // A new task kind needs its reader added here; until then ReadTasks drops its objects.
    composite->serializers.push_back(std::make_shared<TimeMapTaskSerializer>());
    return composite;
}

void StorylineItemUtils::ReadTasks(IMapTaskSerializer& reader, const std::shared_ptr<foundation::Hash>& json,
                                   MapLevelTaskList& tasks) {
    tasks.clear();
    for (const std::shared_ptr<foundation::Hash>& object : Json::GetChildren(json, "tasks")) {
        std::shared_ptr<IMapLevelTaskData> task;
        // A skipped object leaves no gap: if the second of three has an unknown type, the list
        // holds two entries, and the third object sits at index 1. Indexes therefore need not
        // match the JSON.
        if (!reader.DeserializeTaskFromJson(Json::GetString(object, "type"), object, task)) continue;
        auto entry = std::make_shared<MapLevelTaskEntry>();
        entry->taskData = std::move(task);
        // "completed" is read as a number: 0 is open, while 1 and 3 both count as done.
        entry->isCompleted = Json::GetInt32(object, "completed") > 0;
        tasks.push_back(std::move(entry));
    }
}

std::shared_ptr<meta::IRestrictionData> StorylineLevelCompleteDataCommandItem::GetRestriction() {
    // Each call makes a separate object with its own copy of the id.
    auto restriction = std::make_shared<StorylineLevelCompleteRestrictionData>();
    restriction->levelId = levelId;
    return restriction;
}

void MapLevelDataItemSerializer::Deserialize(MapLevelDataItem& item,
                                             const server::DataItemSerializationContext& context) {
    const auto& json = context.json;
    item.sceneName = Json::GetString(json, "scene");
    // Depends on sceneName, so it has to follow the line that reads it.
    item.packageInfo = PackageOf(item.sceneName);
    item.isForceUnlocked = Json::GetBool(json, "forceUnlocked");
    item.starsToUnlock = Json::GetInt32(json, "stars");
    item.minDivisionIndex = Json::GetInt32(json, "minDivisionIndex");
    item.bestTime = Json::GetSingle(json, "bestTime");
    StorylineItemUtils::ReadTasks(*_tasks, json, item.tasks);
    // The key's presence alone sets hasUnlockPrice. The price is searched for separately and may
    // be null, so users have to test both, as PurchaseUnlockLevel does.
    if (json && json->ContainsKey("unlock")) {
        item.unlockCommand =
            server::DataCommandUtils::CreateDataCommandFromJson(StorylineOwnerOf(item, context), context, "unlock");
        item.unlockPrice = meta::PriceUtils::FindPriceInCommand(item.unlockCommand.get(), true);
        item.hasUnlockPrice = true;
    } else {
        // Reset explicitly, so an item read before with an "unlock" does not keep its old command
        // and price.
        item.unlockCommand = nullptr;
        item.unlockPrice = nullptr;
        item.hasUnlockPrice = false;
    }
}

void StorylineFeatureDataItemSerializer::Deserialize(StorylineFeatureDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    const auto& json = context.json;
    item.points.clear();
    for (const std::shared_ptr<foundation::Hash>& point : Json::GetChildren(json, "data"))
        item.points.push_back({Json::GetString(point, "main"), Json::GetString(point, "side")});
    const auto milestone = Json::GetChild(json, "currentMilestone");
    // Without a current milestone the required count is 0 rather than the value of an earlier
    // read.
    item.milestoneRequiredTaskCount = milestone ? Json::GetInt32(milestone, "stars") : 0;
    item.milestoneRewards.clear();
    // The reward command stands beside "currentMilestone" in the JSON, not inside it. It is local
    // to this method: only the rewards taken from it stay in the item.
    auto rewards = server::DataCommandUtils::TryCreateDataCommandFromJson(StorylineOwnerOf(item, context), context,
                                                                          "currentMilestoneReward");
    meta::RewardUtils::GetRewardsFromCommand(rewards.get(), item.milestoneRewards);
}

void StorylineRaceFinishActionDataItemSerializer::Deserialize(StorylineRaceFinishActionDataItem& item,
                                                              const server::DataItemSerializationContext& context) {
    server::ReadActionDataItemBase(item, context.json);
    const auto& json = context.json;
    item.time = Json::GetSingle(json, "time");
    item.bestTime = Json::GetSingle(json, "bestTime");
    item.finishCoins = Json::GetInt32(json, "victoryCoins");
    const auto owner = StorylineOwnerOf(item, context);
    // Unlike the milestone's command, this one is kept in the item, and it must exist before the
    // rewards are read out of it.
    item.consumeCommand = server::DataCommandUtils::CreateDataCommandFromJson(owner, context, "consume");
    item.rewards.clear();
    meta::RewardUtils::GetRewardsFromCommand(item.consumeCommand.get(), item.rewards);
    item.ReadBonusOffer(owner, context);
    StorylineItemUtils::ReadTasks(*_tasks, json, item.tasks);
}

void StorylineLevelCompleteDataCommandItemSerializer::Deserialize(
    StorylineLevelCompleteDataCommandItem& item, const server::DataCommandItemSerializationContext& context) {
    item.levelId = Json::GetString(context.json, "target");
}

}  // namespace mv8k::modes
