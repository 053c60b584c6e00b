#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/change/changeable.h"
#include "server/data/commands/price_data.h"
#include "vehicles/data/vehicle_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class VehicleInventoryPartData;

// The player's current bike as the equipped parts make it.
class PlayerVehicleData : public foundation::IChangeable, public server::IData {
public:
    std::vector<std::shared_ptr<VehicleInventoryPartData>> parts;
    int32_t powerRating = 0;
    std::shared_ptr<vehicles::VehicleData> baseVehicleData = std::make_shared<vehicles::VehicleData>();

    // The parts' records into the base bike, empty slots from the constructor's defaults; stats untouched.
    void RefreshBaseParts();
    // The parts' main stat values summed, divided by the number of slot kinds and floored.
    void RefreshPowerRating();

    static void Describe(engine::TypeBuilder<PlayerVehicleData>& type);
};

}  // namespace mv8k::meta
