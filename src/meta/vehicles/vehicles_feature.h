#pragma once

#include <memory>

#include "app/features/asset_feature.h"
#include "meta/vehicles/vehicle_items.h"
#include "server/actions/action_controller.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

namespace VehiclesUIUtils {
// The garage, in forward mode, not immediately.
void OpenVehiclesScreen();
}  // namespace VehiclesUIUtils

// Opens the garage and completes at once.
class OpenVehiclesScreenActionController final : public server::IActionController<OpenVehiclesScreenActionDataItem> {
public:
    class OpenJob : public server::ActionJobBase<OpenVehiclesScreenActionDataItem> {
    public:
        void Cancel() override {}

    protected:
        bool StartJob() override;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<OpenVehiclesScreenActionDataItem>& action) override;
};

// Adds the vehicles API, the manager and the bike overview.
class VehiclesFeature : public app::AssetFeature,
                        public server::IRuntimeMetaSettingsProvider,
                        public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<VehiclesFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
