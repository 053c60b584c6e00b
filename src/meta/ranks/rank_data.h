#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "foundation/change/changeable.h"
#include "meta/core/ui_map_utils.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// A league; its text "LeagueTitle" is its name.
class LeagueInfo : public app::DBItem {
public:
    static void Describe(engine::TypeBuilder<LeagueInfo>& type);
};

// A division as shown: its league and its number inside the league (0 when not on the ladder).
class UserRankData : public foundation::IChangeable, public server::IData {
public:
    std::string divisionId;
    std::shared_ptr<LeagueInfo> leagueInfo;
    int32_t division = 0;

    static void Describe(engine::TypeBuilder<UserRankData>& type);
};

class RankRelegationRewardData : public server::IRewardData {
public:
    std::shared_ptr<UserRankData> rankData;
    int32_t relegationIndex = 0;
};

class LeagueDataItem;

// "Division": a place on the ladder.
class DivisionDataItem : public server::DataItem {
public:
    int32_t index = 0;                               // on the whole ladder
    int32_t leagueIndex = 0;                         // inside its league, from 0
    std::weak_ptr<LeagueDataItem> league;            // the league lists its divisions
    std::shared_ptr<DivisionDataItem> nextDivision;  // null at the top
    std::shared_ptr<app::IDBItem> tournamentSceneInfo;
    std::shared_ptr<UserRankData> userRankData;  // built by the manager
};

// "League".
class LeagueDataItem : public server::DataItem {
public:
    int32_t index = 0;
    std::shared_ptr<LeagueInfo> leagueInfo;
    std::vector<std::shared_ptr<DivisionDataItem>> divisions;

    // The rank of the league's highest division; null without divisions.
    std::shared_ptr<UserRankData> maxRank() const;
};

// "LeaguesFeature": the player's current division.
class RanksFeatureDataItem : public server::DataItem {
public:
    std::shared_ptr<DivisionDataItem> currentDivision;
};

// "DivisionRelegationAction": the rank after a promotion (index 0 or above) or a demotion. Only its own two
// keys are read, so it has no group and is always consumed.
class DivisionRelegationActionDataItem : public server::ActionDataItemBase {
public:
    std::string divisionId;  // as sent, to fill the rank again once the ladder has arrived
    std::shared_ptr<UserRankData> userRankData;
    int32_t relegationIndex = 0;
};

class LeagueDataItemSerializer final : public server::ITypedDataItemSerializer<LeagueDataItem> {
public:
    void Deserialize(LeagueDataItem& item, const server::DataItemSerializationContext& context) override;
};
class DivisionDataItemSerializer final : public server::ITypedDataItemSerializer<DivisionDataItem> {
public:
    void Deserialize(DivisionDataItem& item, const server::DataItemSerializationContext& context) override;
};
class RanksFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<RanksFeatureDataItem> {
public:
    void Deserialize(RanksFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};
class DivisionRelegationActionDataItemSerializer final
    : public server::ITypedDataItemSerializer<DivisionRelegationActionDataItem> {
public:
    void Deserialize(DivisionRelegationActionDataItem& item,
                     const server::DataItemSerializationContext& context) override;
};

class UserRankUIMap : public app::DBItem {
public:
    app::DBItemReference _promotionDivisionScreenReference;
    app::DBItemReference _demotionDivisionScreenReference;

    static void Describe(engine::TypeBuilder<UserRankUIMap>& type);
};

namespace RankUtils {
// From the first division of the ladder with that id; reset when none has it.
void FillRankDataFromDivisionId(UserRankData& rank, std::string_view divisionId);
void FillRankDataFromDivision(UserRankData& rank, const DivisionDataItem& division);
void ResetRankData(UserRankData& rank);
void Copy(const UserRankData& source, UserRankData& target);
// "{0} {1} Stars": the league's name and the division number.
std::string GetRankFullTitle(const UserRankData& rank);
}  // namespace RankUtils

}  // namespace mv8k::meta
