/*
 * Registers the emote and duel types, each under a fixed text name with the "Duels." prefix.
 */
#include "modes/duels/duel_race_actions.h"
#include "modes/duels/duel_race_api.h"
#include "modes/duels/duel_race_feature.h"
#include "modes/duels/duel_race_items.h"
#include "modes/duels/duel_race_manager.h"
#include "modes/duels/duel_race_models.h"
#include "modes/duels/duel_race_ui_map.h"
#include "modes/duels/emotes.h"
#include "modes/register_feature_types.h"

namespace mv8k::modes {

void RegisterDuelsTypes() {
    using namespace registration;
    // The names are literals, so renaming a class does not change its registered name.
    // DuelRaceLoader, DuelRaceComplete and DuelRaceMenuLoadExtension have no entry here; StartRace
    // creates them directly.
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

}  // namespace mv8k::modes
