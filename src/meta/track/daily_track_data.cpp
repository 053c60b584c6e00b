/*
 * Turns the JSON of one "SubscriptionFeature" item into its list of days, the current day and the
 * wait, with both ends of the wait brought to UTC.
 */
#include "meta/track/daily_track_data.h"

#include "foundation/json/json_values_utils.h"
#include "meta/rewards/reward_utils.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;
namespace {

// Only a date marked Local is shifted, such as 14:00 at UTC+2 to 12:00; a date of another kind
// passes unchanged.
engine::DateTime Utc(engine::DateTime date) {
    return date.kind == engine::DateTimeKind::Local ? date.ToUniversalTime() : date;
}

}  // namespace

void SubscriptionFeatureDataItemSerializer::Deserialize(SubscriptionFeatureDataItem& item,
                                                        const server::DataItemSerializationContext& context) {
    item.dailyRewards.clear();
    // Stays -1 when no entry has "isCurrent", so a day from an earlier read cannot survive; if
    // several entries have it, the last one wins.
    item.currentRewardDay = -1;
    for (const auto& entry : Json::GetChildren(context.json, "rewards")) {
        auto day = std::make_shared<SubscriptionDailyRewardData>();
        day->day = Json::GetInt32(entry, "stage");
        server::DataItemSerializationContext dayContext = context;
        dayContext.json = entry;
        auto command = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, dayContext, "reward");
        day->rewardData = RewardUtils::GetSingleRewardFromCommand(command.get());
        if (Json::GetBool(entry, "isCurrent")) item.currentRewardDay = day->day;
        item.dailyRewards.push_back(std::move(day));
    }
    item.rewardDate.startedAt = Utc(Json::GetDateTime(context.json, "usedAt"));
    item.rewardDate.finishedAt = Utc(Json::GetDateTime(context.json, "rewardAt"));
}

}  // namespace mv8k::meta
