/*
 * Turns the daily task JSON into a DailyTaskFeatureDataItem, with its points, milestones, rewards
 * and UTC dates. Deserialize overwrites every field of the item, so the same item can be read
 * again when a newer state arrives.
 */
#include "modes/daily/daily_task_data.h"

#include "foundation/json/json_values_utils.h"
#include "meta/rewards/reward_utils.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

engine::DateTime ReadUtc(const std::shared_ptr<foundation::Hash>& json, std::string_view key) {
    engine::DateTime date = engine::DateTime::MinValue();
    date.kind = engine::DateTimeKind::Utc;
    // A missing key returns the minimum date, already marked as UTC, without passing through the
    // time zone conversion.
    if (!json->ContainsKey(key)) return date;
    return Json::GetDateTime(json, key, date).ToUniversalTime();
}

}  // namespace

void DailyTaskFeatureDataItemSerializer::Deserialize(DailyTaskFeatureDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    item.points = Json::GetInt32(context.json, "points");
    item.maxPoints = Json::GetInt32(context.json, "maxPoints");
    // The loop below appends, so without this a second read would list the milestones twice.
    item.milestones.clear();
    auto owner = context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
    for (const auto& json : Json::GetChildren(context.json, "milestones")) {
        auto milestone = std::make_shared<DailyTaskMilestoneData>();
        milestone->points = Json::GetInt32(json, "points");
        // A copy of the context with only the JSON swapped, so that "rewards" is looked up inside
        // this milestone while the rest of the context stays the same.
        server::DataItemSerializationContext inner = context;
        inner.json = json;
        auto rewards = server::DataCommandUtils::CreateDataCommandFromJson(owner, inner, "rewards");
        meta::RewardUtils::GetRewardsFromCommand(rewards.get(), milestone->rewards);
        milestone->isAvailable = Json::GetBool(json, "available");
        milestone->isClaimed = Json::GetBool(json, "claimed");
        item.milestones.push_back(std::move(milestone));
    }
    item.startedAt = ReadUtc(context.json, "resetAt");
    // A missing "finishAt" gives the minimum date, which DailyTaskManager::SetExpireDate treats as
    // no end.
    item.expiredAt = ReadUtc(context.json, "finishAt");
}

}  // namespace mv8k::modes
