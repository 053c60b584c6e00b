/*
 * Fills the engine's type registry with the classes of the modes layer, so that they can be found
 * by name. RegisterTypes runs one helper per feature, and each helper passes its classes through
 * the local Add, which builds the full name and hands back the registry's builder. The registry is
 * the state they share; nothing is kept in this file. Duels and storyline also add a data check
 * right after their types.
 */
#include "modes/register_types.h"

#include "engine/core/type_builder.h"
#include "modes/core/race_meta_feature.h"
#include "modes/core/race_meta_manager.h"
#include "modes/core/race_meta_ui_map.h"
#include "modes/core/race_settings_manager.h"
#include "modes/core/race_versus_data.h"
#include "modes/core/race_versus_models.h"
#include "modes/daily/daily_task_feature.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/daily/daily_task_models.h"
#include "modes/duels/duel_data_check.h"
#include "modes/duels/duel_race_feature.h"
#include "modes/duels/duel_race_items.h"
#include "modes/duels/duel_race_manager.h"
#include "modes/duels/duel_race_models.h"
#include "modes/duels/duel_race_ui_map.h"
#include "modes/duels/emotes.h"
#include "modes/quick/quick_race_actions.h"
#include "modes/quick/quick_race_api.h"
#include "modes/quick/quick_race_feature.h"
#include "modes/quick/quick_race_manager.h"
#include "modes/quick/quick_race_models.h"
#include "modes/quick/quick_race_ui_map.h"
#include "modes/rewards/race_reward_activities.h"
#include "modes/rewards/race_reward_activity_view.h"
#include "modes/rewards/race_reward_bench.h"
#include "modes/rewards/race_reward_models.h"
#include "modes/rewards/scroll_bar_facade.h"
#include "modes/storyline/storyline_api.h"
#include "modes/storyline/storyline_data_check.h"
#include "modes/storyline/storyline_feature.h"
#include "modes/storyline/storyline_manager.h"
#include "modes/storyline/storyline_models.h"
#include "modes/tournaments/division_tournament.h"
#include "modes/tournaments/free_for_all.h"
#include "modes/tournaments/free_for_all_data.h"
#include "modes/tournaments/tournament_models.h"

namespace mv8k::modes {

namespace {
// Given to the registry with each type as its module. The name prefix in Add is a literal of its
// own, so a change to one does not carry over to the other.
constexpr const char* module = "MV8K.Modes";

// The class and its name are independent arguments that the compiler does not compare: a line
// copied with only one of the two edited still builds, and registers a class under another's name.
// In the calls below the last part of the name repeats the class name.
template <class T>
auto Add(const char* name) {
    // "Duels.EmoteInfo" becomes "MV8K.Modes.Duels.EmoteInfo". The builder is returned so that a
    // caller can go on describing the type, as the storyline entries do with Base.
    return engine::Types().Add<T>(std::string("MV8K.Modes.") + name, module);
}

// The group in a name is part of the string and is not taken from the C++ namespace, which is
// mv8k::modes for all of these. Moving a class to another header therefore leaves its registered
// name as it was, as long as the string is left alone.
void AddRaceMetaTypes() {
    Add<RaceMetaFeature>("RaceMeta.RaceMetaFeature");
    Add<RaceMetaUIMap>("RaceMeta.RaceMetaUIMap");
    Add<ServerRaceMetaApi>("RaceMeta.ServerRaceMetaApi");
    Add<RaceMetaManager>("RaceMeta.RaceMetaManager");
    Add<RaceSettingsManager>("RaceMeta.RaceSettingsManager");
    Add<RaceSettingsManagerModel>("RaceMeta.RaceSettingsManagerModel");
    Add<IRaceVersusMemberData>("RaceMeta.IRaceVersusMemberData");
    Add<RaceVersusMemberDataBase>("RaceMeta.RaceVersusMemberDataBase");
    Add<RaceVersusDescriptionData>("RaceMeta.RaceVersusDescriptionData");
    Add<RaceFinishMemberData>("RaceMeta.RaceFinishMemberData");
    Add<RaceFinishVersusDataBase>("RaceMeta.RaceFinishVersusDataBase");
    Add<RaceVersusDescriptionDataModel>("RaceMeta.RaceVersusDescriptionDataModel");
    Add<RaceVersusMemberDataModel>("RaceMeta.RaceVersusMemberDataModel");
    Add<RaceFinishMemberDataModel>("RaceMeta.RaceFinishMemberDataModel");
}

// The reward types come from the rewards headers but are named under "RaceMeta.", the same group
// as the types above. A name looked up as "Rewards.RaceRewardActivity" would not match; the full
// one is "MV8K.Modes.RaceMeta.RaceRewardActivity".
void AddRaceRewardTypes() {
    Add<RaceRewardActivity>("RaceMeta.RaceRewardActivity");
    Add<RaceBonusRewardActivity>("RaceMeta.RaceBonusRewardActivity");
    Add<RaceRewardActivityModel>("RaceMeta.RaceRewardActivityModel");
    Add<RaceBonusRewardActivityModel>("RaceMeta.RaceBonusRewardActivityModel");
    Add<RaceRewardActivityView>("RaceMeta.RaceRewardActivityView");
    Add<ScrollBarFacade>("RaceMeta.ScrollBarFacade");
    Add<RaceRewardBench>("RaceMeta.RaceRewardBench");
}

// Both apis, the server's and the simulator's, are registered under names of their own, so either
// can be named without a change here. The data and its model are separate entries as well:
// QuickRaceFinishDataModel wraps a QuickRaceFinishData, and registering one does not register the
// other.
void AddQuickRaceTypes() {
    Add<QuickRaceFeature>("QuickRace.QuickRaceFeature");
    Add<QuickRaceUIMap>("QuickRace.QuickRaceUIMap");
    Add<ServerQuickRaceApi>("QuickRace.ServerQuickRaceApi");
    Add<SimulatorQuickRaceApi>("QuickRace.SimulatorQuickRaceApi");
    Add<QuickRaceManager>("QuickRace.QuickRaceManager");
    Add<QuickRaceManagerModel>("QuickRace.QuickRaceManagerModel");
    Add<QuickRaceFinishData>("QuickRace.QuickRaceFinishData");
    Add<QuickRaceFinishDataModel>("QuickRace.QuickRaceFinishDataModel");
}

// Emotes have their own feature and manager but share the "Duels." group, so their names start
// with "MV8K.Modes.Duels." like those of the duel race.
void AddDuelTypes() {
    Add<EmoteInfo>("Duels.EmoteInfo");
    Add<EmoteData>("Duels.EmoteData");
    Add<EmotesManager>("Duels.EmotesManager");
    Add<EmotesFeature>("Duels.EmotesFeature");
    Add<EmotesManagerModel>("Duels.EmotesManagerModel");
    Add<EmoteDataModel>("Duels.EmoteDataModel");
    Add<DuelRecordData>("Duels.DuelRecordData");
    Add<DuelRaceFeature>("Duels.DuelRaceFeature");
    Add<DuelRaceUIMap>("Duels.DuelRaceUIMap");
    Add<ServerDuelRaceApi>("Duels.ServerDuelRaceApi");
    Add<DuelRaceManager>("Duels.DuelRaceManager");
    Add<DuelRaceManagerModel>("Duels.DuelRaceManagerModel");
    Add<DuelRecordDataModel>("Duels.DuelRecordDataModel");
    Add<DuelRaceFinishActivity>("Duels.DuelRaceFinishActivity");
    Add<DuelRaceFinishActivityModel>("Duels.DuelRaceFinishActivityModel");
}

// A milestone entry and its model are two names that differ by the "Model" ending; a new entry
// type that is shown through a model needs both lines.
void AddDailyTaskTypes() {
    Add<DailyTaskFeature>("DailyTask.DailyTaskFeature");
    Add<ServerDailyTaskApi>("DailyTask.ServerDailyTaskApi");
    Add<DailyTaskManager>("DailyTask.DailyTaskManager");
    Add<DailyTaskManagerModel>("DailyTask.DailyTaskManagerModel");
    Add<DailyTaskMilestoneEntry>("DailyTask.DailyTaskMilestoneEntry");
    Add<DailyTaskMilestoneEntryModel>("DailyTask.DailyTaskMilestoneEntryModel");
}

// Holds the map's points, levels, level tasks and milestones, each with a model, next to the
// feature, its apis and the finish data. The timer and no-crash tasks have data and model entries
// of their own besides the general MapLevelTaskEntry.
void AddStorylineTypes() {
    Add<StorylineFeature>("Storyline.StorylineFeature");
    Add<StorylineUIMap>("Storyline.StorylineUIMap");
    Add<MapLevelRestrictionComponent>("Storyline.MapLevelRestrictionComponent");
    Add<ServerStorylineApi>("Storyline.ServerStorylineApi");
    Add<SimulatorStorylineApi>("Storyline.SimulatorStorylineApi");
    Add<StorylineManager>("Storyline.StorylineManager");
    Add<StorylineManagerModel>("Storyline.StorylineManagerModel");
    Add<MapPointEntryModel>("Storyline.MapPointEntryModel");
    Add<MapLevelEntryModel>("Storyline.MapLevelEntryModel");
    Add<MapLevelDataModel>("Storyline.MapLevelDataModel");
    Add<MapLevelTaskEntryModel>("Storyline.MapLevelTaskEntryModel");
    Add<TimerMapLevelTaskDataModel>("Storyline.TimerMapLevelTaskDataModel");
    Add<NoCrashMapLevelTaskDataModel>("Storyline.NoCrashMapLevelTaskDataModel");
    Add<StorylineMilestoneEntryModel>("Storyline.StorylineMilestoneEntryModel");
    Add<StorylineRaceFinishDataModel>("Storyline.StorylineRaceFinishDataModel");
    Add<StorylineRaceFinishData>("Storyline.StorylineRaceFinishData");
    // This entry and the next three add IChangeable as a base here, on the builder that Add
    // returns. Dropping the call would take that base out of what is registered at this point,
    // though the class would still compile.
    Add<MapPointEntry>("Storyline.MapPointEntry").Base<foundation::IChangeable>();
    Add<MapLevelEntry>("Storyline.MapLevelEntry").Base<foundation::IChangeable>();
    Add<MapLevelTaskEntry>("Storyline.MapLevelTaskEntry").Base<foundation::IChangeable>();
    Add<StorylineMilestoneEntry>("Storyline.StorylineMilestoneEntry").Base<foundation::IChangeable>();
    Add<MapLevelData>("Storyline.MapLevelData");
    Add<TimerMapLevelTaskData>("Storyline.TimerMapLevelTaskData");
    Add<NoCrashMapLevelTaskData>("Storyline.NoCrashMapLevelTaskData");
}

// The general tournament types, the free-for-all ones and the division ones share one
// "Tournaments." group, so a name has to tell them apart by itself, as TournamentDataModel and
// FreeForAllTournamentDataModel do.
void AddTournamentTypes() {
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
}  // namespace

// A new feature needs its helper called from here; a helper that is only defined registers
// nothing.
void RegisterTypes() {
    AddRaceMetaTypes();
    AddRaceRewardTypes();
    AddQuickRaceTypes();
    AddDuelTypes();
    // Comes after AddDuelTypes, so the duel types are already registered when the check is added;
    // AddStorylineDataCheck follows its types in the same way.
    AddDuelDataCheck();
    AddDailyTaskTypes();
    AddStorylineTypes();
    AddStorylineDataCheck();
    AddTournamentTypes();
}

// Nothing to forget: this file keeps no mutable state. The types added by RegisterTypes are left
// in the registry.
void ResetState() {}

}  // namespace mv8k::modes
