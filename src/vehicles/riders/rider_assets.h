#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "vehicles/data/vehicle_records.h"

namespace mv8k::vehicles {

// Where the rider records and their sub-assets live. A record's sub-asset KEY is found by the record's name:
// templates (scene objects) at riders/templates/NAME/KEY, data assets and materials at riders/assets/NAME/KEY.
namespace RiderAssets {

inline constexpr const char* recordsFolder = "riders/records";

inline std::string TemplatePath(const RiderRecord& record, std::string_view key) {
    return "riders/templates/" + record.name + "/" + std::string(key);
}
inline std::string AssetPath(const RiderRecord& record, std::string_view key) {
    return "riders/assets/" + record.name + "/" + std::string(key);
}

// The records of one type in database (path) order.
template <class T>
std::vector<std::shared_ptr<T>> GetItems() {
    return engine::Assets::LoadAll<T>(recordsFolder);
}

}  // namespace RiderAssets

}  // namespace mv8k::vehicles
