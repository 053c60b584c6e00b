#pragma once

#include <memory>
#include <vector>

#include "app/features/asset_feature.h"
#include "meta/actions/screen_action_job_base.h"
#include "meta/inventory/inventory_items.h"
#include "meta/inventory/inventory_manager.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

// Opens the garage's screens, each on its own layer, not immediately, with the argument "item".
namespace VehicleInventoryUtils {
void OpenVehiclePartMenuScreen(const PartEntryPtr& part);
void OpenVehiclePartFuseScreen(const PartEntryPtr& part);
void OpenRecycleScreen(const std::shared_ptr<VehiclesInventoryManager>& manager);
}  // namespace VehicleInventoryUtils

struct FuseResultData : server::IData {
    std::shared_ptr<VehicleInventoryPartData> resultPartData;
    std::vector<std::shared_ptr<VehicleInventoryPartData>> inputParts;
};

// Shows the result of a fusion the server queued.
class FuseActionController final : public server::IActionController<FuseActionDataItem> {
public:
    class FuseResultJob : public ScreenActionJobBase<FuseActionDataItem> {
    protected:
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<FuseActionDataItem>& action) override;
};

// Adds the inventory API, then the manager.
class VehiclesInventoryFeature : public app::AssetFeature,
                                 public server::IRuntimeMetaSettingsProvider,
                                 public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<VehiclesInventoryFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
