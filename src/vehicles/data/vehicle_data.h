#pragma once

#include <memory>
#include <vector>

#include "vehicles/data/vehicle_records.h"

namespace mv8k::vehicles {

// The six stat values of a bike: progress values, not physical quantities.
struct VehicleStatContainer {
    float speed = 0;
    float power = 0;
    float jump = 0;
    float controls = 0;
    float amortisation = 0;
    float grip = 0;

    bool operator==(const VehicleStatContainer&) const = default;
};

// One part slot of a bike; `info` empty is an empty slot.
struct VehiclePartData {
    std::shared_ptr<VehiclePartInfo> info;
    std::shared_ptr<VehiclePartTypeInfo> type;
};

// A bike as data: its model, one entry per filled slot in insertion order, and its stats.
class VehicleData {
public:
    std::shared_ptr<VehicleInfo> info;
    std::vector<std::shared_ptr<VehiclePartData>> parts;
    VehicleStatContainer statContainer;

    void Clear();
    int CalculateRating() const { return 1055; }
};

}  // namespace mv8k::vehicles
