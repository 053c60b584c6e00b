/*
 * Registers the tournament data, features, managers, server APIs, UI maps and view models under
 * fixed string names. It is one flat function without conditions, so calling it adds the whole
 * set. Each name is "Tournaments." followed by the class name, and the headers are included
 * because the types are passed as template arguments.
 */
#include "modes/register_feature_types.h"
#include "modes/tournaments/division_tournament.h"
#include "modes/tournaments/free_for_all.h"
#include "modes/tournaments/free_for_all_data.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/tournaments/tournament_models.h"

namespace mv8k::modes {

// The string is written out by hand, so renaming a class doesn't change its registered name;
// anything that looks the type up by name depends on the string staying the same. A new type needs
// its own line here. Where a base and its derived type are both listed, the base comes first, as
// with TournamentMemberDataBase before FreeForAllTournamentMemberData.
void RegisterTournamentsTypes() {
    using namespace registration;
    Add<TournamentRewardGroupData>("Tournaments.TournamentRewardGroupData");
    Add<TournamentEmptyPlace>("Tournaments.TournamentEmptyPlace");
    Add<TournamentDataItemBase>("Tournaments.TournamentDataItemBase");
    Add<TournamentMemberDataBase>("Tournaments.TournamentMemberDataBase");
    Add<TournamentRaceMemberResultData>("Tournaments.TournamentRaceMemberResultData");
    Add<TournamentRaceFinishActionDataItemBase>("Tournaments.TournamentRaceFinishActionDataItemBase");
    Add<FreeForAllTournamentMemberData>("Tournaments.FreeForAllTournamentMemberData");
    Add<FreeForAllTournamentDataItem>("Tournaments.FreeForAllTournamentDataItem");
    Add<FreeForAllTournamentRaceFinishActionDataItem>("Tournaments.FreeForAllTournamentRaceFinishActionDataItem");
    Add<FreeForAllTournamentResultsActionDataItem>("Tournaments.FreeForAllTournamentResultsActionDataItem");
    Add<TournamentsFeature>("Tournaments.TournamentsFeature");
    Add<TournamentsManager>("Tournaments.TournamentsManager");
    Add<FreeForAllTournamentsFeature>("Tournaments.FreeForAllTournamentsFeature");
    Add<ServerFreeForAllTournamentsApi>("Tournaments.ServerFreeForAllTournamentsApi");
    Add<FreeForAllTournamentsManager>("Tournaments.FreeForAllTournamentsManager");
    Add<FreeForAllTournamentsUIMap>("Tournaments.FreeForAllTournamentsUIMap");
    Add<DivisionTournamentFeature>("Tournaments.DivisionTournamentFeature");
    Add<ServerDivisionTournamentApi>("Tournaments.ServerDivisionTournamentApi");
    Add<DivisionTournamentManager>("Tournaments.DivisionTournamentManager");
    Add<DivisionTournamentManagerModel>("Tournaments.DivisionTournamentManagerModel");
    Add<TournamentsUIMap>("Tournaments.TournamentsUIMap");
    Add<TournamentDataModel>("Tournaments.TournamentDataModel");
    Add<FreeForAllTournamentDataModel>("Tournaments.FreeForAllTournamentDataModel");
    Add<TournamentMemberDataModel>("Tournaments.TournamentMemberDataModel");
    Add<FreeForAllTournamentMemberDataModel>("Tournaments.FreeForAllTournamentMemberDataModel");
    Add<TournamentRewardGroupDataModel>("Tournaments.TournamentRewardGroupDataModel");
    Add<TournamentRaceFinishActionDataItemBaseModel>("Tournaments.TournamentRaceFinishActionDataItemBaseModel");
    Add<TournamentRaceMemberResultDataModel>("Tournaments.TournamentRaceMemberResultDataModel");
    Add<FreeForAllTournamentRaceFinishActionDataItemModel>(
        "Tournaments.FreeForAllTournamentRaceFinishActionDataItemModel");
}

}  // namespace mv8k::modes
