/*
 * Derives two things from a player vehicle's parts: the part list of its base vehicle and its
 * power rating.
 */
#include "meta/vehicles/player_vehicle_data.h"

#include <cmath>
#include <limits>

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "meta/inventory/inventory_part_data.h"
#include "vehicles/spawn/vehicles_utils.h"

namespace mv8k::meta {

// Rebuilds the list from nothing, so repeated calls add no duplicates; a part lacking its info or
// type info is left out.
void PlayerVehicleData::RefreshBaseParts() {
    baseVehicleData->parts.clear();
    for (const auto& part : parts)
        if (part && part->partInfo && part->partTypeInfo)
            baseVehicleData->parts.push_back(std::make_shared<vehicles::VehiclePartData>(
                vehicles::VehiclePartData{part->partInfo, part->partTypeInfo}));
    vehicles::VehiclesUtils::CheckDefaultPartsWithConstructor(*baseVehicleData);
}

void PlayerVehicleData::RefreshPowerRating() {
    int64_t sum = 0;
    for (const auto& part : parts)
        if (part && part->mainStat) sum += part->mainStat->statValue;
    // Divides by the slot kinds in the database, not by the parts fitted, so an empty slot lowers
    // the rating: stats of 100 and 250 over 4 kinds give 87.5, floored to 87.
    const auto slotKinds = app::DBList::GetItems<vehicles::VehiclePartTypeInfo>().size();
    const float rating = static_cast<float>(sum) * (1.0f / static_cast<float>(slotKinds));
    const float floored = std::floor(rating);
    // No slot kinds gives infinity or NaN: no rating.
    powerRating = std::isfinite(floored) && std::fabs(floored) < 2.0e9f ? static_cast<int32_t>(floored) : 0;
}

void PlayerVehicleData::Describe(engine::TypeBuilder<PlayerVehicleData>& type) {
    type.Base<foundation::IChangeable>().Field("powerRating", &PlayerVehicleData::powerRating);
}

}  // namespace mv8k::meta
