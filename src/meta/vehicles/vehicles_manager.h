/*
 * Declares the manager of the player's bikes, the API it talks to and the separate state of the
 * bike overview. The manager works against IVehiclesApi, and ServerVehiclesApi is the
 * implementation that uses the bucket and server requests. On a reload the manager passes itself
 * to the API, which writes back through SetVehicles, SetEquippedVehicle and Refresh, in that
 * order. The overview manager shares no state with the other two.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "engine/core/event.h"
#include "meta/core/game_api.h"
#include "meta/prices/price_managers.h"
#include "meta/vehicles/vehicle_items.h"
#include "server/data/buckets/data_observer.h"

namespace mv8k::meta {

// Declared ahead because the API interface names the manager as its template argument, while the
// manager in turn holds the API.
class VehiclesManager;

// Each action returns a job with a bool result, which the manager reads as success for a stat
// upgrade and only logs for equipping.
class IVehiclesApi : public IGameApi, public server::IDataObserverTranslator<VehiclesManager> {
public:
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> EquipVehicle(const std::string& vehicleId) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> PurchaseVehicle(const std::string& vehicleId) = 0;
    // Takes the owning bike's id as well, which may be empty when the part's bike no longer
    // exists.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> UpgradeVehiclePart(const std::string& vehicleId,
                                                                            const std::string& partId) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> UpgradeVehicleStat(const std::string& vehicleId,
                                                                            const std::string& statId) = 0;
};

// Fills the manager from the bucket's "Vehicle" items (those of a known model) and the selected bike.
class ServerVehiclesApi : public server::ObserverServerApiBase<VehiclesManager>, public IVehiclesApi {
public:
    // Nothing to drop: this class declares no data of its own, and the bikes live in the manager.
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        VehiclesManager& manager) override {
        // The base is named explicitly, as a plain Reload call would come back to this override
        // without end.
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(VehiclesManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> EquipVehicle(const std::string& vehicleId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> PurchaseVehicle(const std::string& vehicleId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> UpgradeVehiclePart(const std::string& vehicleId,
                                                                    const std::string& partId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> UpgradeVehicleStat(const std::string& vehicleId,
                                                                    const std::string& statId) override;
};

// The player's bikes with equip, buy and upgrade.
class VehiclesManager : public app::AppComponent, public server::IDataObserver {
public:
    // Returns a reference to the live list, which SetVehicles and Clear change; copy it before
    // calling code that may reload.
    const std::vector<std::shared_ptr<VehicleDataItem>>& vehicles() const { return _vehicles; }
    // The equipped bike, else the first, else null.
    std::shared_ptr<VehicleDataItem> currentVehicle() const;
    const std::string& equippedVehicleId() const { return _equippedVehicleId; }

    // Only replaces the list. The items' isEquipped flags follow at the next Refresh, so call that
    // once the equipped id is set too.
    void SetVehicles(std::vector<std::shared_ptr<VehicleDataItem>> items) { _vehicles = std::move(items); }
    void SetEquippedVehicle(std::string id) { _equippedVehicleId = std::move(id); }
    // Sets every bike's isEquipped from the equipped id, then refreshes it and marks it as
    // changed.
    void Refresh();

    // Locally at once; the request's result is only logged.
    void EquipVehicle(const std::shared_ptr<VehicleDataItem>& vehicle);
    void PurchaseVehicle(const std::shared_ptr<VehicleDataItem>& vehicle);
    void PurchasePartUpgrade(const std::shared_ptr<VehiclePartDataItem>& part);
    void PurchaseStatUpgrade(const std::shared_ptr<VehicleStatDataItem>& stat);

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<VehiclesManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    // Set in OnConstruct and reset in OnDeconstruct; the actions use it without a null check, so
    // they belong between those two calls.
    std::shared_ptr<IVehiclesApi> _vehiclesApi;
    std::shared_ptr<IAnyPriceSpendController> _priceController;
    std::vector<std::shared_ptr<VehicleDataItem>> _vehicles;
    // The source of the items' isEquipped flags. It may name a bike that is not in the list; then
    // no bike is flagged and currentVehicle() falls back to the first.
    std::string _equippedVehicleId;
};

// The bike the menu's overview inspects, and its turn angle.
class VehicleOverviewManager : public app::AppComponent {
public:
    static constexpr float maxRotation = 45;  // degrees either way

    std::shared_ptr<vehicles::VehicleData> vehicleData() const { return _vehicleData; }
    float vehicleRotation() const { return _vehicleRotation; }
    bool isActive() const { return _isActive; }

    void SetVehicle(std::shared_ptr<vehicles::VehicleData> data);
    void ClearVehicle();
    void SetRotation(float angle);
    // Adds to the clamped angle, so turning past the limit is not stored up: from 40, +10 gives
    // 45, and -10 then gives 35.
    void RotateVehicle(float delta) { SetRotation(_vehicleRotation + delta); }
    void Activate();
    void Deactivate();

    // Carries the angle after clamping, not the one asked for.
    engine::Event<float> rotationChanged;

    static void Describe(engine::TypeBuilder<VehicleOverviewManager>& type);

private:
    // Null while no bike is being inspected.
    std::shared_ptr<vehicles::VehicleData> _vehicleData;
    // Written only by SetRotation, which keeps it between -maxRotation and maxRotation.
    float _vehicleRotation = 0;
    bool _isActive = false;
};

}  // namespace mv8k::meta
