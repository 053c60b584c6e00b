/*
 * Adds the bike and rider data types to the registry, each under a text name equal to its C++
 * name. The names are literals, so renaming a type does not change the name it is registered
 * under.
 */
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_records.h"
#include "vehicles/data/vehicle_stat_settings.h"
#include "vehicles/register_feature_types.h"

namespace mv8k::vehicles {

void RegisterDataTypes() {
    using namespace registration;
    Add<StatProgressionData>("StatProgressionData");
    Add<VehicleStatPreset>("VehicleStatPreset");
    Add<VehicleStatSettings>("VehicleStatSettings");
    // The base is registered as a type of its own, ahead of the five rider records that derive
    // from it.
    Add<RiderRecord>("RiderRecord");
    Add<VehiclePartTypeInfo>("VehiclePartTypeInfo");
    Add<VehicleStatInfo>("VehicleStatInfo");
    Add<VehicleInfo>("VehicleInfo");
    Add<VehiclePartInfo>("VehiclePartInfo");
    Add<VehiclePartTypeMap>("VehiclePartTypeMap");
    Add<VehicleStatMap>("VehicleStatMap");
    Add<VehicleConstructorInfo>("VehicleConstructorInfo");
    Add<CharacterInfo>("CharacterInfo");
    Add<CharacterPartInfo>("CharacterPartInfo");
    Add<CharacterPartType>("CharacterPartType");
    Add<CharacterSuitInfo>("CharacterSuitInfo");
    Add<CharacterSuitStyleInfo>("CharacterSuitStyleInfo");
    Add<ObjectRefInfo>("ObjectRefInfo");
}

}  // namespace mv8k::vehicles
