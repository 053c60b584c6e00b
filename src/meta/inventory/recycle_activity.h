#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/activities/activity_base.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/rewards/reward_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class VehicleInventoryRecycleActivity;

class RecyclePartEntry : public server::EntryBase {
public:
    std::weak_ptr<VehicleInventoryRecycleActivity> recycleActivity;
    PartEntryPtr partEntry;
    bool canBeSelected = false;
    bool isSelected = false;

    std::shared_ptr<VehicleInventoryPartData> partData() const { return partEntry ? partEntry->partData : nullptr; }
    RewardList recycleRewards() const;
};

class RecycleRarityEntry : public server::EntryBase, public std::enable_shared_from_this<RecycleRarityEntry> {
public:
    std::weak_ptr<VehicleInventoryRecycleActivity> recycleActivity;
    std::shared_ptr<RarityInfo> rarityInfo;
    int32_t selectedItemsCount = 0;
    std::vector<std::shared_ptr<RecyclePartEntry>> parts;

    bool isEveryPartSelected() const { return selectedItemsCount >= static_cast<int32_t>(parts.size()); }
    // Selects the whole group, or clears it when all are selected.
    void ChangeSelection();
    void Clear();
};

// The recycle screen: parts of fusable rarities picked for their rewards.
class VehicleInventoryRecycleActivity : public app::ActivityBase,
                                        public std::enable_shared_from_this<VehicleInventoryRecycleActivity> {
public:
    const std::vector<std::shared_ptr<RecycleRarityEntry>>& rarities() const { return _rarities; }
    const std::vector<std::shared_ptr<RecycleRarityEntry>>& filledRarities() const { return _filledRarities; }
    const std::vector<std::shared_ptr<RecyclePartEntry>>& parts() const { return _parts; }
    const RewardList& recycleRewards() const { return _recycleRewards; }

    void Initialize(const std::shared_ptr<VehiclesInventoryManager>& manager);
    void ReInitialize();
    void SetPartSelection(const std::shared_ptr<RecyclePartEntry>& part, bool selected);
    void SetEveryPartSelectionInRarity(const std::shared_ptr<RecycleRarityEntry>& rarity, bool selected);
    void ApplyRecycle();

    static void Describe(engine::TypeBuilder<VehicleInventoryRecycleActivity>& type);

private:
    void UpdateParts();
    void UpdateRarities();
    void RefreshState();
    std::shared_ptr<RecycleRarityEntry> FindRarity(const RarityInfo* rarity) const;

    std::shared_ptr<VehiclesInventoryManager> _inventoryManager;
    std::vector<std::shared_ptr<RecycleRarityEntry>> _rarities;
    std::vector<std::shared_ptr<RecycleRarityEntry>> _filledRarities;
    std::vector<std::shared_ptr<RecyclePartEntry>> _parts;
    RewardList _recycleRewards;
    PartComparer _partComparer;
};

}  // namespace mv8k::meta
