#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vehicles/data/vehicle_data.h"

namespace mv8k::vehicles {

class IVehicleSkin;
class Moto;

// Keeps bike data consistent, hashes and prints it, and makes display bikes.
namespace VehiclesUtils {

// Fills empty slots from the defaults of the bike's own record, which must be set.
void CheckDefaultParts(VehicleData& data);
void CheckDefaultPartsWithConstructor(VehicleData& data);
void CheckDefaultParts(VehicleData& data, const std::vector<std::shared_ptr<VehiclePartInfo>>& defaults);
// The bike record and the part records in order; an empty entry counts as 0.
int32_t GetHash(const VehicleData& data);
std::string PrintVehicleData(const VehicleData& data);
IVehicleSkin* CreateVehicleSkin(std::shared_ptr<VehicleData> data);
Moto* CreateRandomVehicle();

}  // namespace VehiclesUtils

}  // namespace mv8k::vehicles
