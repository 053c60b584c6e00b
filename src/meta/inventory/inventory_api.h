/*
 * Declares the inventory's command interface and its server-backed implementation. The interface
 * joins the game API with the observer translator, so one object both sends part commands and
 * carries bucket data into VehiclesInventoryManager. Each command returns a job with a bool
 * result, so callers must wait for that job to learn the outcome.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/core/game_api.h"
#include "meta/inventory/inventory_items.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"

namespace mv8k::meta {

class VehiclesInventoryManager;

class IVehicleInventoryApi : public IGameApi, public server::IDataObserverTranslator<VehiclesInventoryManager> {
public:
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> UpgradePart(const std::string& partId) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> RecyclePart(const std::vector<std::string>& partIds) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> FuseParts(const std::vector<std::string>& partIds) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> EquipParts(const std::vector<std::string>& partIds) = 0;
};

// Rebuilds the manager from the bucket "meta" where the items' state changed.
class ServerVehicleInventoryApi : public server::ObserverServerApiBase<VehiclesInventoryManager>,
                                  public IVehicleInventoryApi {
public:
    // Names the feature in the list commands. InventoryItems registers the feature's data item
    // with the same text as a separate literal, so editing one leaves the other unchanged.
    static constexpr const char* FEATURE_KEY = "VehicleInventoryFeature";

    void Clear() override;
    // The qualified call is needed: a plain Reload(input, manager) would dispatch back to this
    // override and recurse without end.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        VehiclesInventoryManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(VehiclesInventoryManager& manager) override;

    std::shared_ptr<foundation::IAsyncJob<bool>> UpgradePart(const std::string& partId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> RecyclePart(const std::vector<std::string>& partIds) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> FuseParts(const std::vector<std::string>& partIds) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> EquipParts(const std::vector<std::string>& partIds) override;

private:
    // The storages outlive a single reload, because ReloadFromBucket detects changes by comparing
    // each one's hash before and after filling.
    server::GenericDataItemStorage<VehicleInventoryPartDataItem> _partItemStorage;
    server::GenericDataItemStorage<InventoryRarityDataItem> _rarityStorage;
    server::GenericDataItemStorage<VehicleInventoryStatDataItem> _statStorage;
};

}  // namespace mv8k::meta
