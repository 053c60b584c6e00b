/*
 * Registers the quick race's feature, screen map, apis, manager, finish data and models by name,
 * through the shared registration::Add.
 */
#include "modes/quick/quick_race_actions.h"
#include "modes/quick/quick_race_api.h"
#include "modes/quick/quick_race_feature.h"
#include "modes/quick/quick_race_manager.h"
#include "modes/quick/quick_race_models.h"
#include "modes/quick/quick_race_ui_map.h"
#include "modes/register_feature_types.h"

namespace mv8k::modes {

void RegisterQuickTypes() {
    using namespace registration;
    // Add puts "MV8K.Modes." in front, so this one becomes
    // "MV8K.Modes.QuickRace.QuickRaceFeature"; the strings here must not repeat that prefix.
    Add<QuickRaceFeature>("QuickRace.QuickRaceFeature");
    Add<QuickRaceUIMap>("QuickRace.QuickRaceUIMap");
    Add<ServerQuickRaceApi>("QuickRace.ServerQuickRaceApi");
    Add<SimulatorQuickRaceApi>("QuickRace.SimulatorQuickRaceApi");
    Add<QuickRaceManager>("QuickRace.QuickRaceManager");
    Add<QuickRaceManagerModel>("QuickRace.QuickRaceManagerModel");
    Add<QuickRaceFinishData>("QuickRace.QuickRaceFinishData");
    Add<QuickRaceFinishDataModel>("QuickRace.QuickRaceFinishDataModel");
}

}  // namespace mv8k::modes
