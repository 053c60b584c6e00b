/*
 * Registers the ranks types through the shared registration::Add, which puts the module prefix
 * before each name, so "Ranks.LeagueInfo" becomes "MV8K.Meta.Ranks.LeagueInfo".
 */
#include "foundation/change/changeable.h"
#include "meta/ranks/rank_data.h"
#include "meta/ranks/ranks_feature.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterRanksTypes() {
    using namespace registration;
    // The one type here with a chained base: LeagueDataItemModel reaches the item's `changed`
    // event through IChangeable.
    Add<LeagueDataItem>("Ranks.LeagueDataItem").Base<foundation::IChangeable>();
    Add<LeagueInfo>("Ranks.LeagueInfo");
    Add<UserRankData>("Ranks.UserRankData");
    Add<UserRankUIMap>("Ranks.UserRankUIMap");
    Add<RanksManager>("Ranks.RanksManager");
    Add<RanksFeature>("Ranks.RanksFeature");
    Add<RanksManagerModel>("Ranks.RanksManagerModel");
    Add<LeagueDataItemModel>("Ranks.LeagueDataItemModel");
    Add<UserRankDataModel>("Ranks.UserRankDataModel");
    Add<RankRelegationRewardDataModel>("Ranks.RankRelegationRewardDataModel");
}

}  // namespace mv8k::meta
