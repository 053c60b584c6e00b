#pragma once

#include <memory>
#include <string>

#include "meta/vehicles/vehicles_manager.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// Answers the bikes' requests from the request-simulation panel; its reload makes four bikes of the
// database's models.
class SimulatorVehiclesApi : public server::SimulatorApiBase, public IVehiclesApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        VehiclesManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> EquipVehicle(const std::string& vehicleId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> PurchaseVehicle(const std::string& vehicleId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> UpgradeVehiclePart(const std::string& vehicleId,
                                                                    const std::string& partId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> UpgradeVehicleStat(const std::string& vehicleId,
                                                                    const std::string& statId) override;

    // Vehicle i of the generated list, 0 to 3.
    static std::shared_ptr<VehicleDataItem> CreateVehicle(int32_t index);
};

}  // namespace mv8k::meta
