/*
 * Gives the costume types their registered names in a single function. Managers, models, data
 * items and the simulated API go through the Add helper of the registration namespace, while the
 * vehicle records are added to engine::Types() directly.
 */
#include "foundation/change/changeable.h"
#include "meta/costumes/character_items.h"
#include "meta/costumes/character_models.h"
#include "meta/costumes/characters_manager.h"
#include "meta/costumes/costumes_feature.h"
#include "meta/costumes/simulator_characters_api.h"
#include "meta/register_feature_types.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_data.h"

namespace mv8k::meta {

// The names are literals, independent of the C++ class names: renaming a class leaves its
// registered name as it was until the string is edited too.
void RegisterCostumesTypes() {
    using namespace registration;
    Add<CharactersManager>("Characters.CharactersManager");
    Add<CharacterOverviewManager>("Characters.CharacterOverviewManager");
    Add<CharactersFeature>("Characters.CharactersFeature");
    Add<CharactersManagerModel>("Characters.CharactersManagerModel");
    Add<CharacterSuitDataItemModel>("Characters.CharacterSuitDataItemModel");
    Add<CharacterCostumeEntryModel>("Characters.CharacterCostumeEntryModel");
    Add<RandomCostumeProductEntryModel>("Characters.RandomCostumeProductEntryModel");
    Add<CharacterOverviewManagerModel>("Characters.CharacterOverviewManagerModel");
    // The base is given at the registration here, whereas CharactersFeature names its own in
    // Describe.
    Add<CharacterSuitDataItem>("Characters.CharacterSuitDataItem").Base<foundation::IChangeable>();
    Add<CharacterCostumeEntry>("Characters.CharacterCostumeEntry").Base<foundation::IChangeable>();
    Add<RandomCostumeProductData>("Characters.RandomCostumeProductData");
    // Bike and rider records as the garage's bindings hand them on.
    engine::Types().Add<vehicles::VehicleData>("MV8K.Vehicles.VehicleData", "MV8K.Vehicles");
    engine::Types().Add<vehicles::VehiclePartData>("MV8K.Vehicles.VehiclePartData", "MV8K.Vehicles");
    engine::Types().Add<vehicles::CharacterData>("MV8K.Vehicles.CharacterData", "MV8K.Vehicles");
    Add<SimulatorCharactersApi>("Characters.SimulatorCharactersApi");
}

}  // namespace mv8k::meta
