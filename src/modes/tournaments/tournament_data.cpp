/*
 * Reads the parts of the JSON that tournament kinds share: dates, reward groups, members and race
 * results. It also builds the table that mixes reward groups with places. Missing nested objects
 * are replaced by empty ones, so reading goes on with defaults, while null list entries and
 * unknown reward kinds are dropped. FillMembersWithRewards works on data already read and depends
 * on the order of its two input lists.
 */
#include "modes/tournaments/tournament_data.h"

#include <algorithm>

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/currencies/currency_records.h"
#include "meta/ranks/rank_data.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// Converts only dates marked Local; those of another kind are returned as they are, so applying it
// twice does no harm.
engine::DateTime Utc(engine::DateTime date) {
    return date.kind == engine::DateTimeKind::Local ? date.ToUniversalTime() : date;
}

// Never returns null, so the readers below can pass the result on without a check, and a missing
// "user" or "player" still gives a data object.
std::shared_ptr<foundation::Hash> TournamentChildOrEmpty(const std::shared_ptr<foundation::Hash>& json,
                                                         std::string_view key) {
    auto child = Json::GetChild(json, key);
    return child ? child : std::make_shared<foundation::Hash>();
}

// A reward of a group; none for a kind the table does not show.
std::shared_ptr<server::IRewardData> ReadReward(const std::shared_ptr<foundation::Hash>& json) {
    const std::string type = Json::GetString(json, "type");
    if (type == "currencyValueReward" || type == "growingCurrencyValueReward") {
        auto reward = std::make_shared<server::CurrencyRewardData>();
        const std::string target = Json::GetString(json, "target");
        // Without a target no lookup is made and currencyInfo keeps its default, yet the reward is
        // still returned with its count.
        if (!target.empty()) reward->currencyInfo = app::DBList::GetItem<meta::CurrencyInfo>(target);
        reward->count = Json::GetInt32(json, "value");
        return reward;
    }
    // For this kind "value" is a division id string, not an amount; the number of steps comes from
    // "divisionInc".
    if (type == "leaguesFeatureCurrentDivisionSet") {
        auto reward = std::make_shared<meta::RankRelegationRewardData>();
        reward->rankData = std::make_shared<meta::UserRankData>();
        meta::RankUtils::FillRankDataFromDivisionId(*reward->rankData, Json::GetString(json, "value"));
        reward->relegationIndex = Json::GetInt32(json, "divisionInc");
        return reward;
    }
    // Null means a kind this table doesn't handle. The caller checks for it and leaves the reward
    // out of its group.
    return nullptr;
}

std::shared_ptr<TournamentRaceMemberResultData> ReadResult(const std::shared_ptr<foundation::Hash>& json) {
    auto result = std::make_shared<TournamentRaceMemberResultData>();
    result->userData = meta::UserUtils::CreateBaseUserData(TournamentChildOrEmpty(json, "user"));
    result->playerData = std::make_shared<meta::PlayerData>();
    meta::PlayerUtils::DeserializePlayerData(*result->playerData, TournamentChildOrEmpty(json, "player"));
    result->time = Json::GetSingle(json, "time");
    return result;
}

}  // namespace

void TournamentDataItemBaseSerializer::Deserialize(TournamentDataItemBase& item,
                                                   const std::shared_ptr<foundation::Hash>& json) {
    item._maxMemberCount = Json::GetInt32(json, "membersCountMax");
    const engine::DateTime created = Json::GetDateTime(json, "createdAt", engine::DateTime::MinValue());
    // The creation date is the fallback for the start: with "createdAt" present and "startedAt"
    // missing, both are the same moment. Converting after the fallback covers either source.
    item._startedAt = Utc(Json::GetDateTime(json, "startedAt", created));
    item._expiredAt = Utc(Json::GetDateTime(json, "expiredAt", engine::DateTime::MinValue()));
    // Without clearing, reading the same item a second time would append the groups again.
    item._rewardGroups.clear();
    for (const std::shared_ptr<foundation::Hash>& object : Json::GetChildren(json, "rewardGroups")) {
        if (!object) continue;
        auto group = std::make_shared<TournamentRewardGroupData>();
        group->place = Json::GetInt32(object, "position");
        group->count = Json::GetInt32(object, "count");
        for (const std::shared_ptr<foundation::Hash>& entry :
             Json::GetChildren(TournamentChildOrEmpty(object, "rewards"), "items"))
            if (auto reward = entry ? ReadReward(entry) : nullptr) group->rewards.push_back(std::move(reward));
        // A group is kept even when none of its rewards was recognised, because its count still
        // decides which places fall under the later groups.
        item._rewardGroups.push_back(std::move(group));
    }
}

// Both data objects are created anew on each read, so a holder of the earlier pointers keeps the
// old values.
void TournamentMemberDataBaseSerializer::Deserialize(TournamentMemberDataBase& member,
                                                     const std::shared_ptr<foundation::Hash>& json) {
    member._id = Json::GetString(json, "memberId");
    member._userData = std::make_shared<meta::UserData>();
    meta::UserUtils::DeserializeBaseUserData(*member._userData, TournamentChildOrEmpty(json, "user"));
    auto player = std::make_shared<meta::PlayerData>();
    meta::PlayerUtils::DeserializePlayerData(*player, TournamentChildOrEmpty(json, "player"));
    member._playerData = std::move(player);
    member._place = Json::GetInt32(json, "position");
    member._isOnline = Json::GetBool(json, "isOnline");
}

// Both results are set even if "me" or "opponent" is missing, since ReadResult then works on an
// empty object.
void TournamentRaceFinishActionDataItemBaseSerializer::Deserialize(TournamentRaceFinishActionDataItemBase& item,
                                                                   const std::shared_ptr<foundation::Hash>& json) {
    item.playerResultData = ReadResult(TournamentChildOrEmpty(json, "me"));
    item.opponentResultData = ReadResult(TournamentChildOrEmpty(json, "opponent"));
    item.isVictory = Json::GetBool(json, "win");
}

// Builds one flat list: each group followed by the places it covers, then the places no group
// covers. Members are taken by index and their own place isn't read, so they must arrive sorted,
// as must the groups. With 5 members, a minimum of 8 and groups of 3 and 2, the list is group, 3
// members, group, 2 members, 3 empty places. Groups must not be null.
void TournamentUtils::FillMembersWithRewards(
    const std::vector<std::shared_ptr<ITournamentMemberData>>& members,
    const std::vector<std::shared_ptr<TournamentRewardGroupData>>& rewardGroups, int32_t minMemberCount,
    engine::ValueList& result) {
    result.clear();
    // Signed 64-bit arithmetic keeps the sum of several 32-bit group counts from overflowing and
    // lets the indexes be compared without sign trouble.
    const int64_t memberCount = std::ssize(members);
    const int64_t total = std::max<int64_t>(memberCount, minMemberCount);
    const auto place = [&](int64_t index) {
        if (index < memberCount)
            result.emplace_back(members[static_cast<std::size_t>(index)]);
        else
            result.emplace_back(std::make_shared<TournamentEmptyPlace>());
    };
    int64_t from = 0;
    for (const std::shared_ptr<TournamentRewardGroupData>& group : rewardGroups) {
        // A negative count covers no places.
        const int64_t count = std::max(group->count, 0);
        // Capped at total, so a large group doesn't create places beyond the table. With 2 places
        // and a first group of 3, it shows 2.
        const int64_t to = std::min(from + count, total);
        result.emplace_back(group);
        for (int64_t i = from; i < to; ++i) place(i);
        // Advances by the full count, not the capped one. In that example from becomes 3, so a
        // next group adds only its own row, and the last loop adds nothing.
        from += count;
    }
    for (int64_t i = from; i < total; ++i) place(i);
}

void TournamentRewardGroupData::Describe(engine::TypeBuilder<TournamentRewardGroupData>& type) {
    type.Field("place", &TournamentRewardGroupData::place)
        .Field("count", &TournamentRewardGroupData::count)
        .Field("rewards", &TournamentRewardGroupData::rewards);
}

// An empty place has no data; only its type tells it from a member in the mixed list.
void TournamentEmptyPlace::Describe(engine::TypeBuilder<TournamentEmptyPlace>&) {}

void TournamentDataItemBase::Describe(engine::TypeBuilder<TournamentDataItemBase>& type) {
    type.Base<foundation::IChangeable>()
        .Property("startedAt", &TournamentDataItemBase::startedAt)
        .Property("expiredAt", &TournamentDataItemBase::expiredAt)
        .Property("maxMemberCount", &TournamentDataItemBase::maxMemberCount);
}

void TournamentMemberDataBase::Describe(engine::TypeBuilder<TournamentMemberDataBase>& type) {
    type.Base<IRaceVersusMemberData>()
        .Base<foundation::IChangeable>()
        .Property("id", &TournamentMemberDataBase::memberId)
        .Property("place", &TournamentMemberDataBase::place)
        .Property("isOnline", &TournamentMemberDataBase::isOnline)
        .Property("userData", &TournamentMemberDataBase::userData)
        .Property("playerData", &TournamentMemberDataBase::playerData);
}

void TournamentRaceMemberResultData::Describe(engine::TypeBuilder<TournamentRaceMemberResultData>& type) {
    type.Field("userData", &TournamentRaceMemberResultData::userData)
        .Field("playerData", &TournamentRaceMemberResultData::playerData)
        .Field("time", &TournamentRaceMemberResultData::time);
}

void TournamentRaceFinishActionDataItemBase::Describe(
    engine::TypeBuilder<TournamentRaceFinishActionDataItemBase>& type) {
    type.Base<server::ActionDataItemBase>()
        .Field("playerResultData", &TournamentRaceFinishActionDataItemBase::playerResultData)
        .Field("opponentResultData", &TournamentRaceFinishActionDataItemBase::opponentResultData)
        .Field("isVictory", &TournamentRaceFinishActionDataItemBase::isVictory);
}

}  // namespace mv8k::modes
