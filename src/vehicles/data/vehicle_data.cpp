/*
 * Empties a bike's data in place, dropping its shares of the records.
 */
#include "vehicles/data/vehicle_data.h"

namespace mv8k::vehicles {

void VehicleData::Clear() {
    info.reset();
    parts.clear();
    statContainer = {};
}

}  // namespace mv8k::vehicles
