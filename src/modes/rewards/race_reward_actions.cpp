/*
 * Reads the two race reward actions from the server's JSON into their data items. Each Deserialize
 * lets the base serializer read its part first, then takes plain values straight from the JSON and
 * gets rewards and prices by building a data command from a named child and searching it. The
 * commands are local and are gone when the method returns; what was found stays in the item.
 */
#include "modes/rewards/race_reward_actions.h"

#include <cmath>
#include <cstdlib>

#include "foundation/json/json_values_utils.h"
#include "meta/prices/price_utils.h"
#include "meta/rewards/reward_utils.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// Looks the item up again by id in the bucket being read, to get the shared pointer that the
// command builders take; without a bucket it is null.
std::shared_ptr<server::IDataItem> Owner(const server::IDataItem& item, const server::DataItemSerializationContext& c) {
    return c.bucket ? c.bucket->GetItem(item.id()) : nullptr;
}

// Kept within the calendar: a cooldown beyond its ends (or not a number) stops at the nearer end.
engine::DateTime AddSeconds(engine::DateTime date, float seconds) {
    // NaN is the one value that differs from itself; the date is then returned unchanged.
    if (!(seconds == seconds)) return date;
    const double ticks = static_cast<double>(seconds) * static_cast<double>(engine::TimeSpan::ticksPerSecond);
    // The signed distance to the end being approached. From tick 100, a cooldown worth -250 ticks
    // has a room of -100; 250 is not below 100, so the result is tick 0.
    const int64_t room = ticks >= 0 ? engine::DateTime::maxTicks - date.ticks : -date.ticks;
    // 2^62 ticks is beyond the calendar in both directions, so the cast below stays in range.
    const bool inside = std::abs(ticks) < 4.6e18 && std::abs(static_cast<int64_t>(ticks)) < std::abs(room);
    return date.AddTicks(inside ? static_cast<int64_t>(ticks) : room);
}

}  // namespace

void RaceRewardActionDataItemSerializer::Deserialize(RaceRewardActionDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    const auto& json = context.json;
    // Stands in for a missing "level" or "divisionRewardCounter", so the reads below need no null
    // checks.
    auto empty = std::make_shared<foundation::Hash>();
    auto level = Json::GetChild(json, "level", empty);
    // {"level": {"level": 4, "exp": 500}, "prevExp": 120, "fixedExp": 30} gives level 4, 120 of
    // 500 points, and 30 earned.
    item.currentLevel = Json::GetInt32(level, "level");
    item.currentExp = Json::GetInt32(json, "prevExp");
    item.nextLevelExp = Json::GetInt32(level, "exp");
    item.raceExp = Json::GetInt32(json, "fixedExp");
    item.isLevelRewardActivated = Json::GetBool(json, "rewardActivated");
    auto rewards = server::DataCommandUtils::CreateDataCommandFromJson(Owner(item, context), context, "rewards");
    meta::RewardUtils::GetRewardsFromCommand(rewards.get(), item.levelRewards);
    item.divisionId = Json::GetString(json, "division");
    // A new object each time, so a holder of the earlier rank data does not see it change.
    item.rankData = std::make_shared<meta::UserRankData>();
    meta::RankUtils::FillRankDataFromDivisionId(*item.rankData, item.divisionId);
    item.divisionExp = Json::GetInt32(json, "divisionExp");
    item.hasActiveDivisionReward = Json::GetBool(json, "divisionRewardActivated");
    auto counter = Json::GetChild(json, "divisionRewardCounter", empty);
    item.divisionRewardCounterCurrent = Json::GetInt32(counter, "value");
    item.divisionRewardCounterMax = Json::GetInt32(counter, "maxValue");
    // Without "resetAt" the start stays at the earliest date, and the finish is still counted from
    // there.
    engine::DateTime startedAt = engine::DateTime::MinValue();
    startedAt.kind = engine::DateTimeKind::Utc;
    if (counter->ContainsKey("resetAt")) startedAt = Json::GetDateTime(counter, "resetAt", startedAt).ToUniversalTime();
    item.divisionRewardCooldownStartedAt = startedAt;
    item.divisionRewardCooldownFinishedAt = AddSeconds(startedAt, Json::GetSingle(counter, "cooldown"));
}

void RaceBonusRewardActionDataItemSerializer::Deserialize(RaceBonusRewardActionDataItem& item,
                                                          const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    auto owner = Owner(item, context);
    // "claimBonus" may be absent, so the command is tested before its price is searched for.
    auto claim = server::DataCommandUtils::TryCreateDataCommandFromJson(owner, context, "claimBonus");
    item.activatePrice = claim ? meta::PriceUtils::FindPriceInCommand(claim.get(), true) : nullptr;
    auto rewards = server::DataCommandUtils::CreateDataCommandFromJson(owner, context, "bonusRewards");
    meta::RewardUtils::GetRewardsFromCommand(rewards.get(), item.rewards);
    item.isActivated = Json::GetBool(context.json, "bonusRewardActivated");
}

}  // namespace mv8k::modes
