/*
 * Fills in, hashes, prints and instantiates bike data. The two short checks only choose a list of
 * defaults, the bike's own or the first constructor's, and hand it to the overload that does the
 * filling, which changes the data in place. The two makers clone a bike's template and pass data
 * to its skin component.
 */
#include "vehicles/spawn/vehicles_utils.h"

#include "app/db/db_list.h"
#include "engine/assets/scene_content.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/common_utils.h"
#include "vehicles/body/moto.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::vehicles {

namespace VehiclesUtils {

void CheckDefaultParts(VehicleData& data) {
    if (data.info) CheckDefaultParts(data, data.info->defaultParts);
}

void CheckDefaultPartsWithConstructor(VehicleData& data) {
    const auto& constructors = app::DBList::GetItems<VehicleConstructorInfo>();
    if (!constructors.empty()) CheckDefaultParts(data, constructors.front()->defaultParts);
}

// Parts already chosen are kept. If two defaults share an empty slot the first one fills it, since
// the second then finds a record there.
void CheckDefaultParts(VehicleData& data, const std::vector<std::shared_ptr<VehiclePartInfo>>& defaults) {
    for (const auto& part : defaults) {
        if (!part) continue;
        const auto slot = part->type();
        std::shared_ptr<VehiclePartData> entry;
        for (const auto& candidate : data.parts)
            if (candidate && candidate->type == slot) {
                entry = candidate;
                break;
            }
        if (!entry) {
            entry = std::make_shared<VehiclePartData>();
            entry->type = slot;
            data.parts.push_back(entry);
        }
        // Covers both a new entry and one that had its slot but no record.
        if (!entry->info) entry->info = part;
    }
}

int32_t GetHash(const VehicleData& data) {
    using foundation::CommonUtils::MergeHashcode;
    uint32_t hash = 0;
    if (data.info) hash = MergeHashcode(0u, RecordHash(data.info.get()));
    for (const auto& entry : data.parts) hash = MergeHashcode(hash, entry ? RecordHash(entry->info.get()) : 0);
    // The merge runs unsigned, so the result may be negative: 0xFFFFFFFF comes back as -1.
    return static_cast<int32_t>(hash);
}

// A bike "A" with the parts "X" and null prints as (A, [X,  element is null ]); a missing bike
// record prints as an empty name.
std::string PrintVehicleData(const VehicleData& data) {
    std::string list = "[";
    for (std::size_t i = 0; i < data.parts.size(); ++i) {
        if (i > 0) list += ", ";
        const auto& entry = data.parts[i];
        if (!entry)
            list += " element is null ";
        else if (!entry->info)
            list += " print is null ";
        else
            list += entry->info->name();
    }
    list += "]";
    return engine::text::Format("({0}, {1})", data.info ? data.info->name() : std::string(), list);
}

IVehicleSkin* CreateVehicleSkin(std::shared_ptr<VehicleData> data) {
    // Null data or a missing bike record ends here, before anything is instantiated.
    if (!data || !data->info) return nullptr;
    engine::SceneObject* clone = engine::SceneContent::Instantiate(VehicleTemplatePath(*data->info));
    auto* skin = clone ? clone->GetComponent<IVehicleSkin>() : nullptr;
    if (skin) skin->SetData(std::move(data));
    return skin;
}

// Takes the first bike record and, for each slot in turn, the first part of that slot, so equal
// lists give an equal bike.
Moto* CreateRandomVehicle() {
    const auto& bikes = app::DBList::GetItems<VehicleInfo>();
    if (bikes.empty()) return nullptr;
    const auto& info = bikes.front();
    engine::SceneObject* clone = engine::SceneContent::Instantiate(VehicleTemplatePath(*info));
    Moto* moto = clone ? clone->GetComponent<Moto>() : nullptr;
    if (!moto) return nullptr;
    auto data = std::make_shared<VehicleData>();
    data->info = info;
    const auto& parts = app::DBList::GetItems<VehiclePartInfo>();
    for (const auto& slot : app::DBList::GetItems<VehiclePartTypeInfo>()) {
        for (const auto& part : parts) {
            if (part->type() != slot) continue;
            data->parts.push_back(std::make_shared<VehiclePartData>(VehiclePartData{part, slot}));
            // One part per slot; a slot that no part fits gets no entry.
            break;
        }
    }
    if (auto* skin = clone->GetComponent<IVehicleSkin>()) skin->SetData(data);
    return moto;
}

}  // namespace VehiclesUtils

}  // namespace mv8k::vehicles
