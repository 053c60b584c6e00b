/*
 * Reads the ladder of leagues and divisions from server data and turns a division into the rank
 * that is shown. Items refer to each other by id and are resolved through the bucket, leagues to
 * their divisions and divisions back to their league. RankUtils then finds a division by id among
 * those of RanksManager and copies its id, league and number into a UserRankData. A rank asked for
 * before the ladder is there comes out reset, so callers may have to fill it again later.
 */
#include "meta/ranks/rank_data.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/db/db_text_utils.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/change/changeable.h"
#include "foundation/json/json_values_utils.h"
#include "meta/ranks/ranks_manager.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/buckets/data_bucket_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

// Compares the index on the whole ladder, not the order of the list: indexes 3, 5, 4 give the rank
// of 5. On a tie the earlier one stays. The result is also null while the top division has no
// userRankData yet.
std::shared_ptr<UserRankData> LeagueDataItem::maxRank() const {
    std::shared_ptr<DivisionDataItem> top;
    for (const auto& division : divisions)
        if (division && (!top || division->index > top->index)) top = division;
    return top ? top->userRankData : nullptr;
}

void LeagueDataItemSerializer::Deserialize(LeagueDataItem& item, const server::DataItemSerializationContext& context) {
    item.index = Json::GetInt32(context.json, "index");
    item.leagueInfo = app::DBList::GetItem<LeagueInfo>(Json::GetString(context.json, "info"));
    // Cleared before the bucket check, so reading the same item again neither doubles the list nor
    // keeps old entries.
    item.divisions.clear();
    if (!context.bucket) return;
    // An id that is not in the bucket, or that belongs to another type, is left out, so the list
    // can be shorter than the one sent.
    for (const std::string& id : Json::GetArray<std::string>(context.json, "divisions"))
        if (auto division = std::dynamic_pointer_cast<DivisionDataItem>(context.bucket->GetItem(id)))
            item.divisions.push_back(std::move(division));
}

void DivisionDataItemSerializer::Deserialize(DivisionDataItem& item,
                                             const server::DataItemSerializationContext& context) {
    item.index = Json::GetInt32(context.json, "index");
    item.leagueIndex = Json::GetInt32(context.json, "leagueIndex");
    const std::string scene = Json::GetString(context.json, "tournamentLevel");
    item.tournamentSceneInfo = scene.empty() ? nullptr : app::DBList::GetItem(scene);
    // Both links are dropped first; a read without a bucket then leaves none instead of stale
    // ones.
    item.league.reset();
    item.nextDivision = nullptr;
    if (!context.bucket) return;
    // League and division point at each other, so the bucket must be able to hand out an item
    // whose own fields are not read yet. The weak pointer on this side keeps the pair from owning
    // each other in a circle.
    item.league = std::dynamic_pointer_cast<LeagueDataItem>(
        server::DataBucketUtils::GetItem(context.json, "league", *context.bucket));
    item.nextDivision = std::dynamic_pointer_cast<DivisionDataItem>(
        server::DataBucketUtils::GetItem(context.json, "nextDivision", *context.bucket));
}

void RanksFeatureDataItemSerializer::Deserialize(RanksFeatureDataItem& item,
                                                 const server::DataItemSerializationContext& context) {
    // No bucket, an unresolved id or an item of another type all give null.
    item.currentDivision = context.bucket
                               ? std::dynamic_pointer_cast<DivisionDataItem>(
                                     server::DataBucketUtils::GetItem(context.json, "currentDivision", *context.bucket))
                               : nullptr;
}

void DivisionRelegationActionDataItemSerializer::Deserialize(DivisionRelegationActionDataItem& item,
                                                             const server::DataItemSerializationContext& context) {
    item.divisionId = Json::GetString(context.json, "division");
    // A new object for each read, so a rank taken from an earlier read does not change under its
    // holder.
    item.userRankData = std::make_shared<UserRankData>();
    // If the ladder is not there yet, this clears the id inside the rank as well; only
    // item.divisionId still has it for a second try.
    RankUtils::FillRankDataFromDivisionId(*item.userRankData, item.divisionId);
    item.relegationIndex = Json::GetInt32(context.json, "divisionInc");
}

void RankUtils::FillRankDataFromDivisionId(UserRankData& rank, std::string_view divisionId) {
    // A match returns at once. A missing manager and an unknown id both fall through to the reset,
    // so an old rank never survives a failed lookup.
    if (auto manager = app::AppComponentRegistry::Get<RanksManager>())
        for (const auto& division : manager->divisions())
            if (division->id() == divisionId) return FillRankDataFromDivision(rank, *division);
    ResetRankData(rank);
}

void RankUtils::FillRankDataFromDivision(UserRankData& rank, const DivisionDataItem& division) {
    rank.divisionId = division.id();
    // With the league gone the rank still gets its id and number, but no leagueInfo.
    const auto league = division.league.lock();
    rank.leagueInfo = league ? league->leagueInfo : nullptr;
    // leagueIndex counts from 0 and the shown number from 1: index 0 becomes division 1, which
    // keeps 0 free to mean no rank.
    rank.division = division.leagueIndex + 1;
}

void RankUtils::ResetRankData(UserRankData& rank) {
    rank.divisionId.clear();
    rank.leagueInfo = nullptr;
    rank.division = 0;
}

// Copies just the three fields, sharing the LeagueInfo, and reports no change itself.
void RankUtils::Copy(const UserRankData& source, UserRankData& target) {
    target.divisionId = source.divisionId;
    target.leagueInfo = source.leagueInfo;
    target.division = source.division;
}

std::string RankUtils::GetRankFullTitle(const UserRankData& rank) {
    // Without a league the name is empty but the space stays: a reset rank reads " 0 Stars", while
    // league "Gold" with division 2 reads "Gold 2 Stars".
    const std::string league = rank.leagueInfo ? app::DBTextUtils::GetText(*rank.leagueInfo, "LeagueTitle") : "";
    return engine::text::Format("{0} {1} Stars", league, rank.division);
}

void LeagueInfo::Describe(engine::TypeBuilder<LeagueInfo>& type) {
    type.Base<app::DBItem>();
}

void UserRankData::Describe(engine::TypeBuilder<UserRankData>& type) {
    type.Base<foundation::IChangeable>()
        .Property("divisionId", [](const UserRankData& rank) { return rank.divisionId; })
        .Property("leagueInfo", [](const UserRankData& rank) { return rank.leagueInfo; })
        .Property("division", [](const UserRankData& rank) { return rank.division; });
}

void UserRankUIMap::Describe(engine::TypeBuilder<UserRankUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_promotionDivisionScreenReference",
                                       &UserRankUIMap::_promotionDivisionScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_demotionDivisionScreenReference",
                                       &UserRankUIMap::_demotionDivisionScreenReference);
}

}  // namespace mv8k::meta
