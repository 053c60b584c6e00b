#pragma once

#include <memory>
#include <string_view>

#include "app/db/db_list.h"
#include "vehicles/data/vehicle_records.h"
#include "vehicles/riders/rider_assets.h"

namespace mv8k::meta::VehicleRecordLookup {

// The bike record of type T whose name is `name`; null for an empty or unknown name.
template <class T>
std::shared_ptr<T> Find(std::string_view name) {
    return name.empty() ? nullptr : app::DBList::GetItem<T>(name);
}

// The same among the rider records.
template <class T>
std::shared_ptr<T> FindRider(std::string_view name) {
    if (name.empty()) return nullptr;
    for (auto& record : vehicles::RiderAssets::GetItems<T>())
        if (record && record->name == name) return record;
    return nullptr;
}

}  // namespace mv8k::meta::VehicleRecordLookup
