/*
 * Copies the inventory from the meta bucket into VehiclesInventoryManager and sends the player's
 * part commands to the server. A reload fills each storage, compares its state hash with the one
 * from before, and rebuilds only the manager data whose hash moved. The commands return request
 * jobs and don't touch the manager or the storages themselves.
 */
#include "meta/inventory/inventory_api.h"

#include "meta/core/app_data_bucket_map.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/vehicles/request_jobs.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::meta {
namespace {

// Sends the ids in the given order as a JSON array under "items". Nothing is filtered: duplicates
// stay, and an empty list still sends an empty array.
std::shared_ptr<foundation::IAsyncJob<bool>> ListCommand(const char* command, const char* requestName,
                                                         const std::vector<std::string>& ids) {
    foundation::JsonList items;
    for (const auto& id : ids) items.emplace_back(id);
    return server::ModernRequestBuilder::Create()
        ->SetCommand(std::string(ServerVehicleInventoryApi::FEATURE_KEY), command)
        .SetRequestName(requestName)
        .AddDefaultInput()
        .AddInputValue("items", foundation::JsonValue(std::move(items)))
        .CreateRequestJobBool();
}

}  // namespace

void ServerVehicleInventoryApi::Clear() {
    _partItemStorage.Clear();
    _rarityStorage.Clear();
    _statStorage.Clear();
}

void ServerVehicleInventoryApi::ReloadFromBucket(VehiclesInventoryManager& manager) {
    // Without a bucket the storages and the manager both keep their previous state.
    auto bucket = AppDataBucketMap::metaBucket();
    if (!bucket) return;
    // Must be read before FillFromBucket, which replaces the state the hash describes; read
    // afterwards, it would equal the new hash and no change would be seen.
    const int32_t partsHash = _partItemStorage.itemsStateHash();
    _partItemStorage.FillFromBucket(*bucket);
    if (partsHash != _partItemStorage.itemsStateHash()) {
        std::vector<std::shared_ptr<VehicleInventoryPartData>> parts;
        for (const auto& item : _partItemStorage.items()) parts.push_back(item->partData);
        manager.SetParts(parts);
    }
    const int32_t raritiesHash = _rarityStorage.itemsStateHash();
    _rarityStorage.FillFromBucket(*bucket);
    if (raritiesHash != _rarityStorage.itemsStateHash()) {
        std::vector<std::shared_ptr<InventoryRarityData>> rarities;
        for (const auto& item : _rarityStorage.items()) rarities.push_back(item->rarityData);
        manager.SetRarities(std::move(rarities));
    }
    const int32_t statsHash = _statStorage.itemsStateHash();
    _statStorage.FillFromBucket(*bucket);
    // Stat entries are updated in place, not replaced. A stat with no item gets limits of 0, so
    // with a value of 5 its hasExtraValue turns true, because 0 < 5.
    if (statsHash != _statStorage.itemsStateHash())
        for (const auto& stat : manager.stats()) {
            auto item = bucket->GetItem<VehicleInventoryStatDataItem>(stat->statId);
            stat->maxValue = item ? item->maxValue : 0;
            stat->maxExtraValue = item ? item->extraMaxValue : 0;
        }
    // Equipped parts have no hash check: they are set on each reload, and a missing feature item
    // means an empty list.
    auto feature = bucket->GetSingletonItem<VehicleInventoryFeatureDataItem>();
    manager.SetEquippedParts(feature ? feature->equippedItems : std::vector<VehicleInventoryEquippedPartData>());
    // Runs once the parts, rarities, stat limits and equipped parts are all set; the change marks
    // follow so that they announce refreshed data.
    manager.Refresh();
    manager.MarkSlotsAsChanged();
    manager.MarkStatsAsChanged();
    manager.MarkPartsAsChanged();
    manager.MarkVehicleAsChanged();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehicleInventoryApi::UpgradePart(const std::string& partId) {
    return RequestJobs::Command(partId, "upgrade", "UpgradeInventoryPart");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehicleInventoryApi::RecyclePart(
    const std::vector<std::string>& partIds) {
    return ListCommand("sell", "RecycleInventoryPart", partIds);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehicleInventoryApi::FuseParts(
    const std::vector<std::string>& partIds) {
    return ListCommand("fuse", "FuseInventoryPart", partIds);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerVehicleInventoryApi::EquipParts(
    const std::vector<std::string>& partIds) {
    return ListCommand("use", "EquipInventoryParts", partIds);
}

}  // namespace mv8k::meta
