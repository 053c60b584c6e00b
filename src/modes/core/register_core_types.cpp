/*
 * Registers the race meta feature, its managers, API, data types and binding models under string
 * names with the "RaceMeta." prefix. The names are literals, independent of the C++ namespace, so
 * renaming a class does not change the name it is registered under.
 */
#include "modes/core/race_meta_feature.h"
#include "modes/core/race_meta_manager.h"
#include "modes/core/race_meta_ui_map.h"
#include "modes/core/race_settings_manager.h"
#include "modes/core/race_versus_data.h"
#include "modes/core/race_versus_models.h"
#include "modes/register_feature_types.h"

namespace mv8k::modes {

void RegisterCoreTypes() {
    using namespace registration;
    Add<RaceMetaFeature>("RaceMeta.RaceMetaFeature");
    Add<RaceMetaUIMap>("RaceMeta.RaceMetaUIMap");
    Add<ServerRaceMetaApi>("RaceMeta.ServerRaceMetaApi");
    Add<RaceMetaManager>("RaceMeta.RaceMetaManager");
    Add<RaceSettingsManager>("RaceMeta.RaceSettingsManager");
    Add<RaceSettingsManagerModel>("RaceMeta.RaceSettingsManagerModel");
    // Bases are added before the types whose Describe names them: this interface, then
    // RaceVersusMemberDataBase, then RaceFinishMemberData. Keep that order when adding a type.
    Add<IRaceVersusMemberData>("RaceMeta.IRaceVersusMemberData");
    Add<RaceVersusMemberDataBase>("RaceMeta.RaceVersusMemberDataBase");
    Add<RaceVersusDescriptionData>("RaceMeta.RaceVersusDescriptionData");
    Add<RaceFinishMemberData>("RaceMeta.RaceFinishMemberData");
    Add<RaceFinishVersusDataBase>("RaceMeta.RaceFinishVersusDataBase");
    Add<RaceVersusDescriptionDataModel>("RaceMeta.RaceVersusDescriptionDataModel");
    Add<RaceVersusMemberDataModel>("RaceMeta.RaceVersusMemberDataModel");
    Add<RaceFinishMemberDataModel>("RaceMeta.RaceFinishMemberDataModel");
}

}  // namespace mv8k::modes
