/*
 * Registers the storyline's feature, server and simulator APIs, manager, screen models, entries
 * and level data under string names that start with "Storyline.". The function keeps no state and
 * only makes one Add call after another. The four entry types also state foundation::IChangeable
 * as their base, while the other types are added without one.
 */
#include "foundation/change/changeable.h"
#include "modes/register_feature_types.h"
#include "modes/storyline/storyline_api.h"
#include "modes/storyline/storyline_entries.h"
#include "modes/storyline/storyline_feature.h"
#include "modes/storyline/storyline_items.h"
#include "modes/storyline/storyline_manager.h"
#include "modes/storyline/storyline_models.h"

namespace mv8k::modes {

// The names are plain literals, so renaming a C++ class leaves its registered name as it was until
// the string is changed too.
void RegisterStorylineTypes() {
    using namespace registration;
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
    // These four entries derive from server::EntryBase in C++, yet the base stated to the
    // registration is IChangeable.
    Add<MapPointEntry>("Storyline.MapPointEntry").Base<foundation::IChangeable>();
    Add<MapLevelEntry>("Storyline.MapLevelEntry").Base<foundation::IChangeable>();
    Add<MapLevelTaskEntry>("Storyline.MapLevelTaskEntry").Base<foundation::IChangeable>();
    Add<StorylineMilestoneEntry>("Storyline.StorylineMilestoneEntry").Base<foundation::IChangeable>();
    Add<MapLevelData>("Storyline.MapLevelData");
    Add<TimerMapLevelTaskData>("Storyline.TimerMapLevelTaskData");
    Add<NoCrashMapLevelTaskData>("Storyline.NoCrashMapLevelTaskData");
}

}  // namespace mv8k::modes
