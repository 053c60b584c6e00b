/*
 * Answers bike requests locally: each call returns a job whose outcome comes from the request
 * simulation. Reload replaces the manager's list with bikes from CreateVehicle; the purchase and
 * part upgrade callbacks change the manager's items in place and mark them as changed. Equip and
 * stat upgrade pass no callback and touch no data here. The ids built in CreateVehicle are what
 * the later calls match on.
 */
#include "meta/vehicles/simulator_vehicles_api.h"

#include <cctype>

#include "app/db/db_list.h"
#include "app/features/app_node.h"
#include "engine/core/text/text_format.h"
#include "meta/core/simulator_replies.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::meta {
namespace {
using Response = server::ResponseData<bool>;
}  // namespace

std::shared_ptr<VehicleDataItem> SimulatorVehiclesApi::CreateVehicle(int32_t index) {
    auto vehicle = std::make_shared<VehicleDataItem>();
    // Numbered from one: index 0 gives vehicle_01. The id depends on the index alone, so a reload
    // makes the same ids again.
    vehicle->SetId(engine::text::Format("vehicle_{0:D2}", index + 1));
    const auto models = app::DBList::GetItems<vehicles::VehicleInfo>();
    // The modulo reuses models when the database has too few: with 3 models, index 3 takes model
    // 0. The empty test also keeps the modulo from dividing by zero.
    if (!models.empty()) vehicle->vehicleInfo = models[static_cast<std::size_t>(index) % models.size()];
    vehicle->isUnlocked = index == 0;
    // Counts for index 0 to 3 are 10, 0, 0 and 1 against maximums of 10, 20, 30 and 40, so no
    // locked bike made here passes canUnlock.
    vehicle->blueprintCount = index == 0 ? 10 : index % 3 == 0 ? 1 : 0;
    vehicle->blueprintMaxCount = 10 * (index + 1);
    vehicle->unlockPrice = SimulatorReplies::SoftPrice(index * 10000);
    const auto types = app::DBList::GetItems<vehicles::VehiclePartTypeInfo>();
    const auto parts = app::DBList::GetItems<vehicles::VehiclePartInfo>();
    for (std::size_t t = 0; t < types.size(); ++t) {
        std::vector<std::shared_ptr<vehicles::VehiclePartInfo>> fitting;
        for (const auto& part : parts)
            if (part->type() == types[t] && part->vehicle() == vehicle->vehicleInfo) fitting.push_back(part);
        std::string upper = types[t]->name();
        // toupper is undefined for negative values other than EOF, hence the cast through unsigned
        // char. A type with "body" in its name, in any case, then gets no upgradeable part.
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper.find("BODY") != std::string::npos) continue;
        auto item = std::make_shared<VehiclePartDataItem>();
        item->SetId(vehicle->id() + "_" + types[t]->name());
        item->vehicleDataItem = vehicle;
        item->partTypeInfo = types[t];
        if (!fitting.empty()) item->partInfo = fitting[static_cast<std::size_t>(index) % fitting.size()];
        // t also counts the skipped types. Index 3 with t 2 gives 5 % 5 + 1 = level 1, priced at 1
        // * 1000 + 1000 = 2000.
        item->level = (index + static_cast<int32_t>(t)) % 5 + 1;
        item->maxLevel = 5;
        item->upgradePrice = SimulatorReplies::SoftPrice(item->level * 1000 + 1000);
        vehicle->parts.push_back(std::move(item));
    }
    return vehicle;
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehiclesApi::Reload(const server::DataObserverInput&,
                                                                          VehiclesManager& manager) {
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    // The manager is captured by reference, so it must still exist when this result is run.
    request->SetMessage("Reload vehicles").AddResult("All kinds", [&manager] {
        std::shared_ptr<VehicleDataItem> chosen;
        for (const auto& vehicle : manager.vehicles())
            if (vehicle->isUnlocked) {
                chosen = vehicle;
                break;
            }
        if (!chosen && !manager.vehicles().empty()) chosen = manager.vehicles().front();
        if (chosen) manager.SetEquippedVehicle(chosen->id());
        std::vector<std::shared_ptr<VehicleDataItem>> generated;
        for (int32_t i = 0; i < 4; ++i) generated.push_back(CreateVehicle(i));
        manager.SetVehicles(std::move(generated));
        manager.Refresh();
        return Response::Succeed(true);
    });
    return SimulatorReplies::BoolJob(request);
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehiclesApi::EquipVehicle(const std::string&) {
    return SimulatorReplies::FalseOrTrue("Equip vehicle");
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehiclesApi::PurchaseVehicle(const std::string& vehicleId) {
    return SimulatorReplies::FalseOrTrue("Purchase vehicle", [self = node(), vehicleId] {
        // The manager is looked up when the callback runs, not when the request is made; without
        // one nothing changes. No price or blueprint count is checked or spent.
        auto manager = self ? self->GetComponent<VehiclesManager>() : nullptr;
        if (!manager) return;
        for (const auto& vehicle : manager->vehicles())
            if (vehicle->id() == vehicleId) {
                vehicle->isUnlocked = true;
                vehicle->MarkAsChanged();
            }
        manager->MarkAsChanged();
    });
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehiclesApi::UpgradeVehiclePart(const std::string& vehicleId,
                                                                                      const std::string& partId) {
    return SimulatorReplies::FalseOrTrue("Upgrade vehicle part", [self = node(), vehicleId, partId] {
        auto manager = self ? self->GetComponent<VehiclesManager>() : nullptr;
        if (!manager) return;
        for (const auto& vehicle : manager->vehicles())
            for (const auto& part : vehicle->parts) {
                // The match is on the part id, which CreateVehicle starts with the bike's id so
                // that it differs between bikes. A part already at maxLevel is left as it is.
                if (part->id() != partId || part->level >= part->maxLevel) continue;
                ++part->level;
                // The same formula as in CreateVehicle: going from level 2 to 3 makes the next
                // price 4000.
                part->upgradePrice = SimulatorReplies::SoftPrice(part->level * 1000 + 1000);
                part->MarkAsChanged();
                vehicle->MarkAsChanged();
                manager->MarkAsChanged();
            }
    });
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehiclesApi::UpgradeVehicleStat(const std::string&,
                                                                                      const std::string&) {
    return SimulatorReplies::FalseOrTrue("Upgrade vehicle stat");
}

}  // namespace mv8k::meta
