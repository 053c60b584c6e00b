#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/inventory/inventory_api.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// Answers the parts inventory's requests from the request-simulation panel, over a simulated inventory of
// its own that it pushes straight into the manager. The equipment is never simulated.
class SimulatorVehicleInventoryApi : public server::SimulatorApiBase, public IVehicleInventoryApi {
public:
    static constexpr int32_t MAX_PART_LEVEL = 60;

    // Empties the simulated inventory; the next reload asks the developer.
    void Clear() override {
        _currentParts.clear();
        _isDirty = true;
    }
    bool isDirty() const { return _isDirty; }

    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        VehiclesInventoryManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> UpgradePart(const std::string& partId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> RecyclePart(const std::vector<std::string>& partIds) override;
    // Not simulated: they fail at once.
    std::shared_ptr<foundation::IAsyncJob<bool>> FuseParts(const std::vector<std::string>& partIds) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> EquipParts(const std::vector<std::string>& partIds) override;

    // One part of every simulated part info in every rarity, and a rarity entry for each rarity record.
    void FillWithEverything();
    void ClearInventory();
    const std::vector<std::shared_ptr<VehicleInventoryPartData>>& currentParts() const { return _currentParts; }
    const std::vector<std::shared_ptr<InventoryRarityData>>& rarities() const { return _rarities; }

protected:
    void OnConstruct() override;

private:
    void UpdateInventoryManager(VehiclesInventoryManager* given = nullptr);
    static void InitPartDataUpgrade(VehicleInventoryPartData& part);
    static void InitPartDataRecycle(VehicleInventoryPartData& part);

    std::vector<std::shared_ptr<vehicles::VehiclePartInfo>> _partInfoList;
    std::vector<std::shared_ptr<VehicleInventoryPartData>> _currentParts;
    std::vector<std::shared_ptr<InventoryRarityData>> _rarities;
    bool _isDirty = false;
};

}  // namespace mv8k::meta
