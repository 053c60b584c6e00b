/*
 * Declares the component that owns the shared lists of part, slot and stat entries and takes the
 * player's actions on them. Readers get const references to those lists, while the action methods
 * mostly take a list entry and the setters take fresh data. Clear and Reload tie it to server
 * data, and OnConstruct and OnDeconstruct to the component lifecycle. The MarkAsChanged group
 * covers slots, stats, parts and the vehicle separately, so a change to one need not announce the
 * others.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "engine/core/event.h"
#include "meta/inventory/inventory_entries.h"
#include "meta/inventory/inventory_items.h"
#include "meta/inventory/new_item_container.h"
#include "server/data/buckets/data_observer.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// These types appear here only inside shared_ptr, so a declaration is enough. Code that
// dereferences such a pointer has to include the full definition.
class CurrenciesManager;
class IVehicleInventoryApi;
class PlayerVehicleData;

using PartEntryPtr = std::shared_ptr<VehicleInventoryPartEntry>;
// True when the first entry orders before the second.
using PartComparer = std::function<bool(const VehicleInventoryPartEntry&, const VehicleInventoryPartEntry&)>;

// The garage's live view of the parts inventory: slots, parts, stats, hints and the player's bike.
class VehiclesInventoryManager : public app::AppComponent,
                                 public server::IDataObserver,
                                 public std::enable_shared_from_this<VehiclesInventoryManager> {
public:
    static constexpr const char* NEW_ITEMS_PREFS_KEY = "VehicleInventoryNewItems";

    // No shared_ptr owns the object while its constructor runs, so shared_from_this() cannot be
    // used here. Work that needs a pointer to the manager itself has to run later.
    VehiclesInventoryManager();

    // These accessors return references to the manager's own vectors. A change to a vector can
    // invalidate iterators into it, so copy the list before calling something that may alter the
    // inventory during a loop.
    const std::vector<PartEntryPtr>& parts() const { return _parts; }
    const std::vector<std::shared_ptr<VehicleInventorySlotEntry>>& slots() const { return _slots; }
    const std::vector<std::shared_ptr<VehicleInventoryStatEntry>>& stats() const { return _stats; }
    const std::vector<std::shared_ptr<VehicleInventoryStatEntry>>& unlockedStats() const { return _unlockedStats; }
    const std::shared_ptr<PlayerVehicleData>& vehicleData() const { return _vehicleData; }
    const PartComparer& partComparer() const { return _partComparer; }
    int32_t hintState() const { return _hintState; }

    // Local until SyncEquipment.
    void EquipPart(const PartEntryPtr& part);
    void UnequipPart(const PartEntryPtr& part);
    // Sends the effective equipment when a slot waits for it, or always with `force`.
    void SyncEquipment(bool force);
    void UpgradePart(const PartEntryPtr& part);
    void RecyclePart(const PartEntryPtr& part);
    void RecycleParts(const std::vector<PartEntryPtr>& parts, std::function<void(bool)> callback);
    // Takes part data, not the list entries that the other actions take; a caller holding entries
    // passes each entry's partData.
    void FuseParts(const std::vector<std::shared_ptr<VehicleInventoryPartData>>& parts,
                   std::function<void(bool)> callback);
    void MarkPartAsViewed(const PartEntryPtr& part);
    // The plain pointer carries no ownership: a caller holding a shared_ptr passes get() and keeps
    // the object alive during the call.
    std::shared_ptr<InventoryRarityData> FindRarityData(const RarityInfo* rarity) const;
    PartEntryPtr FindPart(int32_t partIdHash) const;

    void SetParts(const std::vector<std::shared_ptr<VehicleInventoryPartData>>& parts);
    // Replaces the whole list. Taking it by value and moving it spares a caller that hands over a
    // temporary the copy of the vector.
    void SetRarities(std::vector<std::shared_ptr<InventoryRarityData>> rarities) { _rarities = std::move(rarities); }
    void SetEquippedParts(const std::vector<VehicleInventoryEquippedPartData>& equipped);
    void Refresh();
    void MarkSlotsAsChanged();
    void MarkStatsAsChanged();
    void MarkPartsAsChanged();
    void MarkVehicleAsChanged();

    static PartComparer CreateDefaultPartComparer(bool bestFirst);
    static int32_t GetFamilyId(const VehicleInventoryPartData& part);
    static int32_t GetFuseGroupId(const VehicleInventoryPartData& part);

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<VehiclesInventoryManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void ExchangeEquipmentPart(const std::shared_ptr<VehicleInventorySlotEntry>& slot, const PartEntryPtr& part);
    void ReleaseEntry(const PartEntryPtr& entry);
    // Reports the upgrade with the part's values after the reply's reload.
    void HandlePartUpgrade(int32_t partIdHash, int32_t levelBefore, int32_t statBefore);
    bool HasUpgradeHint(const VehicleInventoryPartEntry& part) const;
    bool HasItemsForFuse(const VehicleInventoryPartEntry& part, int32_t requiredCount) const;
    int32_t CalculateHintState() const;
    void FillVehicleData();
    void OnCurrenciesChanged();
    static std::vector<std::string> Ids(const std::vector<PartEntryPtr>& parts);

    // To serve std::sort this must be a strict weak ordering, so comparing an entry with itself
    // has to give false.
    PartComparer _partComparer;
    std::shared_ptr<CurrenciesManager> _currenciesManager;
    std::shared_ptr<IVehicleInventoryApi> _api;
    // An entry refers back to its manager through a weak pointer, so this owning list creates no
    // cycle that would keep both alive.
    std::vector<PartEntryPtr> _parts;
    std::vector<std::shared_ptr<VehicleInventorySlotEntry>> _slots;
    std::vector<std::shared_ptr<VehicleInventoryStatEntry>> _unlockedStats;
    std::vector<std::shared_ptr<VehicleInventoryStatEntry>> _stats;
    std::vector<std::shared_ptr<InventoryRarityData>> _rarities;
    NewItemContainer _newItemContainer;
    std::shared_ptr<PlayerVehicleData> _vehicleData;
    int32_t _hintState = 0;
    engine::Subscription _currenciesSubscription;
};

}  // namespace mv8k::meta
