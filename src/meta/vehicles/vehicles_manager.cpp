/*
 * Keeps the player's bikes in step with the server data and carries out equipping, buying and
 * upgrading. ServerVehiclesApi fills the manager from the meta bucket and turns each player action
 * into a command request. Equipping changes the local state first and then sends its request,
 * while purchases send theirs only after the price has been paid. _equippedVehicleId decides which
 * bike is equipped, and Refresh copies that decision into the items' flags. The overview manager
 * below is separate and holds only the inspected bike, its angle and an active flag.
 */
#include "meta/vehicles/vehicles_manager.h"

#include <algorithm>
#include <cmath>

#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/prices/price_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::meta {
using RequestJobs::StartAndDispose;

void ServerVehiclesApi::ReloadFromBucket(VehiclesManager& manager) {
    auto bucket = AppDataBucketMap::metaBucket();
    // Without a bucket the manager keeps its present bikes, rather than being emptied.
    if (!bucket) return;
    std::vector<std::shared_ptr<VehicleDataItem>> vehicles;
    // Other item types fail the cast and are skipped, as are bikes without a vehicleInfo, so code
    // after this can count on both.
    for (const auto& item : bucket->GetItems())
        if (auto vehicle = std::dynamic_pointer_cast<VehicleDataItem>(item); vehicle && vehicle->vehicleInfo)
            vehicles.push_back(std::move(vehicle));
    manager.SetVehicles(std::move(vehicles));
    // When the feature item is absent, the previously equipped id stays in force.
    if (auto feature = bucket->GetSingletonItem<VehiclesFeatureDataItem>())
        manager.SetEquippedVehicle(feature->equippedVehicle);
    // Has to come last: it compares the new bikes with the new id, and earlier it would set the
    // flags from old data.
    manager.Refresh();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehiclesApi::EquipVehicle(const std::string& vehicleId) {
    return RequestJobs::Command(vehicleId, "select", "EquipVehicle");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehiclesApi::PurchaseVehicle(const std::string& vehicleId) {
    return RequestJobs::Command(vehicleId, "buy", "BuyVehicle");
}

// The part's id alone addresses the command, so the vehicle id goes unused; the stat upgrade works
// the same way.
std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehiclesApi::UpgradeVehiclePart(const std::string&,
                                                                                   const std::string& partId) {
    return RequestJobs::Command(partId, "upgrade", "UpgradeVehiclePart");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehiclesApi::UpgradeVehicleStat(const std::string&,
                                                                                   const std::string& statId) {
    return RequestJobs::Command(statId, "upgrade", "UpgradeVehicleStat");
}

void VehiclesManager::OnConstruct() {
    _vehiclesApi = node()->GetComponent<IVehiclesApi>();
    _priceController = node()->GetComponent<PriceSpendManager>();
}

void VehiclesManager::OnDeconstruct() {
    _vehiclesApi = nullptr;
    _priceController = nullptr;
}

// Reads the isEquipped flags and not the id, so the answer is only current after Refresh. With
// bikes A and B and neither flagged, it returns A.
std::shared_ptr<VehicleDataItem> VehiclesManager::currentVehicle() const {
    for (const auto& vehicle : _vehicles)
        if (vehicle->isEquipped) return vehicle;
    return _vehicles.empty() ? nullptr : _vehicles.front();
}

void VehiclesManager::Refresh() {
    // Loops over a copy, so a listener that replaces or clears _vehicles during MarkAsChanged
    // cannot invalidate the iteration; the copied pointers also keep the items alive.
    for (const auto& vehicle : std::vector<std::shared_ptr<VehicleDataItem>>(_vehicles)) {
        // Set before the item refreshes and notifies, so listeners already see the new flag.
        vehicle->isEquipped = vehicle->id() == _equippedVehicleId;
        vehicle->Refresh();
        vehicle->MarkAsChanged();
    }
}

void VehiclesManager::EquipVehicle(const std::shared_ptr<VehicleDataItem>& vehicle) {
    if (!vehicle || vehicle->id() == _equippedVehicleId || !vehicle->isUnlocked) return;
    // The id must change before Refresh: going from A to B, the pass then clears A's flag and sets
    // B's.
    _equippedVehicleId = vehicle->id();
    Refresh();
    MarkAsChanged();
    // The callback copies the id and captures neither the bike nor the manager, so it depends on
    // neither when the answer comes.
    StartAndDispose(_vehiclesApi->EquipVehicle(vehicle->id()), [id = vehicle->id()](bool result) {
        engine::Log::Info("Vehicle {0} equip request result: {1}", id, result);
    });
}

void VehiclesManager::PurchaseVehicle(const std::shared_ptr<VehicleDataItem>& vehicle) {
    if (!vehicle) return;
    engine::Log::Info("Purchase {0}", vehicle->id());
    // The id is copied because the payment answers through a callback; if `paid` is false, no
    // request is sent.
    PriceUtils::Purchase(*_priceController, vehicle->unlockPrice, Guard([this, id = vehicle->id()](bool paid) {
        if (paid) StartAndDispose(_vehiclesApi->PurchaseVehicle(id), nullptr);
    }));
}

void VehiclesManager::PurchasePartUpgrade(const std::shared_ptr<VehiclePartDataItem>& part) {
    if (!part) return;
    const auto owner = part->vehicleDataItem.lock();
    // The link to the bike is weak; if the bike is gone, the id is empty and the purchase still
    // goes ahead on the part's own id.
    const std::string vehicleId = owner ? owner->id() : std::string();
    engine::Log::Info("Purchase {0}-{1}", vehicleId, part->id());
    PriceUtils::Purchase(*_priceController, part->upgradePrice, Guard([this, vehicleId, id = part->id()](bool paid) {
        if (paid) StartAndDispose(_vehiclesApi->UpgradeVehiclePart(vehicleId, id), nullptr);
    }));
}

void VehiclesManager::PurchaseStatUpgrade(const std::shared_ptr<VehicleStatDataItem>& stat) {
    if (!stat) return;
    const auto owner = stat->vehicleDataItem.lock();
    const std::string vehicleId = owner ? owner->id() : std::string();
    engine::Log::Info("Purchase {0}-{1}", vehicleId, stat->id());
    // Captures the stat itself, which keeps it alive through payment and request, since the event
    // at the end carries the item.
    PriceUtils::Purchase(*_priceController, stat->upgradePrice, Guard([this, vehicleId, stat](bool paid) {
        if (!paid) return;
        StartAndDispose(_vehiclesApi->UpgradeVehicleStat(vehicleId, stat->id()), [stat](bool result) {
            // Raised only after both the payment and the request succeed, so a listener never
            // hears of a refused upgrade.
            if (result) app::GameEventsRegistry::Invoke(VehicleStatUpgradeGameEventData{.statDataItem = stat});
        });
    }));
}

// Drops the data without notifying; currentVehicle() returns null until bikes are set again.
void VehiclesManager::Clear() {
    _equippedVehicleId.clear();
    _vehicles.clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> VehiclesManager::Reload(const server::DataObserverInput& input) {
    return _vehiclesApi->Reload(input, *this);
}

void VehiclesManager::Describe(engine::TypeBuilder<VehiclesManager>& type) {
    type.Base<app::AppComponent>();
}

void VehicleOverviewManager::SetVehicle(std::shared_ptr<vehicles::VehicleData> data) {
    _vehicleData = std::move(data);
    // Resets the angle so the new bike does not inherit the last one's turn. The bike is stored
    // first, so rotationChanged listeners already see it.
    SetRotation(0);
    MarkAsChanged();
}

void VehicleOverviewManager::ClearVehicle() {
    _vehicleData = nullptr;
    SetRotation(0);
    MarkAsChanged();
}

void VehicleOverviewManager::SetRotation(float angle) {
    // A NaN angle reads as 0.
    _vehicleRotation = angle > maxRotation ? maxRotation : angle < -maxRotation ? -maxRotation : angle;
    // Every comparison with NaN is false, so NaN passes through the clamp above and has to be
    // caught here; otherwise each later RotateVehicle would add to NaN and stay there.
    if (std::isnan(_vehicleRotation)) _vehicleRotation = 0;
    // Fires on every call, even when the clamped angle is the same as before.
    rotationChanged(_vehicleRotation);
}

// Changes the flag alone; the bike and its angle survive a switch off and on.
void VehicleOverviewManager::Activate() {
    _isActive = true;
    MarkAsChanged();
}

void VehicleOverviewManager::Deactivate() {
    _isActive = false;
    MarkAsChanged();
}

void VehicleOverviewManager::Describe(engine::TypeBuilder<VehicleOverviewManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
