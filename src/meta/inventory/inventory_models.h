/*
 * Declares the models that put the inventory manager, its slots, parts, stats and rewards before
 * the UI, and the data source that announces an upgrade. Each model wraps one item, fetched by
 * type through GetItem, and works out its properties on request. The commands on the manager and
 * part entry models hand the work to the manager or to a screen helper. Stored state is limited to
 * event subscriptions and, in the upgrade effect, the watched part with its before and after
 * numbers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "binding/core/data_source.h"
#include "binding/core/item_model.h"
#include "binding/delegates/message_delegate.h"
#include "engine/core/event.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/inventory/inventory_feature.h"
#include "meta/inventory/inventory_manager.h"

namespace mv8k::meta {

// Combines plain forwarding with answers drawn from the slots: defaultSlot and the four hint flags
// walk the slot list, while the remaining getters pass on what the manager holds.
class VehiclesInventoryManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehiclesInventoryManager> manager() const { return GetItem<VehiclesInventoryManager>(); }
    std::shared_ptr<PlayerVehicleData> vehicleData() const;
    std::vector<PartEntryPtr> parts() const;
    std::vector<std::shared_ptr<VehicleInventorySlotEntry>> slots() const;
    // The first slot with parts, else the first slot.
    std::shared_ptr<VehicleInventorySlotEntry> defaultSlot() const;
    std::vector<std::shared_ptr<VehicleInventoryStatEntry>> stats() const;
    std::vector<std::shared_ptr<VehicleInventoryStatEntry>> unlockedStats() const;
    bool hasEquipHint() const;
    bool hasUpgradeHint() const;
    bool hasFuseHint() const;
    bool hasNewHint() const;
    // Checks the hints one after another and stops at the first that is set. With only a fuse hint
    // present, the first two calls walk all slots, the third finds it and hasNewHint() is not
    // called. Each call takes its own copy of the slot list.
    bool hasAnyHint() const { return hasEquipHint() || hasUpgradeHint() || hasFuseHint() || hasNewHint(); }
    int32_t hintState() const;
    void SyncEquipment();
    void OpenRecycleScreen();
    static void Describe(engine::TypeBuilder<VehiclesInventoryManagerModel>& type);

private:
    template <class F>
    bool AnySlot(F test) const;
};

// Wraps one slot. Its hint flags speak for this slot alone; the manager's model asks the same
// questions across all slots.
class VehicleInventorySlotEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleInventorySlotEntry> slotEntry() const { return GetItem<VehicleInventorySlotEntry>(); }
    std::shared_ptr<vehicles::VehiclePartTypeInfo> partTypeInfo() const;
    std::vector<PartEntryPtr> parts() const;
    bool hasParts() const;
    bool isUnlocked() const { return hasParts(); }
    bool hasEquipHint() const;
    bool hasUpgradeHint() const;
    bool hasFuseHint() const;
    bool hasNewHint() const;
    static void Describe(engine::TypeBuilder<VehicleInventorySlotEntryModel>& type);
};

// Also redraws on every equip and forwards recycles and upgrades of its part, while enabled.

class VehicleInventoryPartEntryModel : public forms::ItemModelIChangeable {
public:
    PartEntryPtr partEntry() const { return GetItem<VehicleInventoryPartEntry>(); }
    int32_t partIdHash() const;
    std::shared_ptr<VehicleInventoryPartData> partData() const;
    // Adds a condition to the base class's own: an entry whose part data is null leaves the source
    // disabled, so views need not handle a part without data.
    bool sourceEnabled() const override { return ItemModel::sourceEnabled() && partData() != nullptr; }
    std::vector<std::shared_ptr<IVehiclePartPerkEntry>> perks() const;
    bool hasUpgrade() const;
    std::shared_ptr<MultiPriceData> upgradePrice() const;
    int32_t upgradeMainStatValue() const;
    int32_t upgradeMainStatValueDelta() const;
    RewardList recycleRewards() const;
    bool isEquipped() const;
    bool hasUpgradeHint() const;
    bool hasFuse() const;
    bool hasFuseHint() const;
    bool hasNewHint() const;
    // Null once the manager is gone, so test the result before using it.
    std::shared_ptr<VehiclesInventoryManager> inventoryManager() const;
    void EquipPart();
    void UnequipPart();
    void RecyclePart();
    void UpgradePart();
    void MarkAsViewed();
    void OpenMenuScreen();
    void OpenFuseScreen();

    // Raised from the game event handlers, which are attached only between OnEnabled and
    // OnDisabled. A disabled model stays silent and does not catch up later.
    engine::Event<> partRecycled;
    engine::Event<> partUpgraded;

    static void Describe(engine::TypeBuilder<VehicleInventoryPartEntryModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPartEquipped(const VehiclePartEquipGameEventData&) { MarkAsChanged(); }
    void OnPartRecycled(const VehiclePartRecycleGameEventData&);
    void OnPartUpgraded(const VehiclePartUpgradeGameEventData& data);
    // The return type is deduced, so a call compiles only after the definition has been seen. That
    // confines its use to the source file that defines it.
    template <class F>
    auto Read(F read) const;
    // Filled in OnEnabled and emptied in OnDisabled; a new game event handler belongs in the same
    // pair.
    engine::Subscriptions _gameEvents;
};

// Wraps the part data itself, not an inventory entry, so it has no equipped state, hints or
// commands; those belong to VehicleInventoryPartEntryModel.
class VehicleInventoryPartDataModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleInventoryPartData> partData() const { return GetItem<VehicleInventoryPartData>(); }
    std::string id() const;
    std::shared_ptr<RarityInfo> rarityInfo() const;
    std::shared_ptr<vehicles::VehiclePartTypeInfo> partTypeInfo() const;
    std::shared_ptr<vehicles::VehiclePartInfo> partInfo() const;
    std::shared_ptr<VehicleLogoInfo> logoInfo() const;
    // Shown one-based.
    int32_t level() const;
    // Builds on the one-based level: a stored 4 gives level 5 and next level 6. It does not check
    // whether an upgrade exists; hasUpgrade() on the entry model answers that.
    int32_t nextLevel() const { return level() + 1; }
    std::shared_ptr<vehicles::VehicleStatInfo> mainStatInfo() const;
    int32_t mainStatValue() const;
    std::vector<std::shared_ptr<VehicleInventoryPartStatData>> additionalStats() const;
    static void Describe(engine::TypeBuilder<VehicleInventoryPartDataModel>& type);
};

// Derives from the plain ItemModel, as the reward model does, and not from the changeable base
// that the other item models use.
class VehicleInventoryPartStatDataModel : public binding::ItemModel {
public:
    std::shared_ptr<VehicleInventoryPartStatData> statData() const { return GetItem<VehicleInventoryPartStatData>(); }
    std::shared_ptr<vehicles::VehicleStatInfo> statInfo() const;
    int32_t statValue() const;
    static void Describe(engine::TypeBuilder<VehicleInventoryPartStatDataModel>& type);
};

class StatVehiclePartPerkEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<StatVehiclePartPerkEntry> perkEntry() const { return GetItem<StatVehiclePartPerkEntry>(); }
    std::shared_ptr<vehicles::VehicleStatInfo> statInfo() const;
    int32_t statValue() const;
    static void Describe(engine::TypeBuilder<StatVehiclePartPerkEntryModel>& type);
};

// Splits one value over two bars. With a value of 130, a maximum of 100 and an extra maximum of
// 150, the first bar is full, hasExtraValue() is true and the second bar stands at 30/50, or 0.6.
class VehicleInventoryStatEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleInventoryStatEntry> statEntry() const { return GetItem<VehicleInventoryStatEntry>(); }
    std::shared_ptr<vehicles::VehicleStatInfo> statInfo() const;
    int32_t value() const;
    int32_t maxValue() const;
    int32_t maxExtraValue() const;
    // Of the value between 0 and the maximum, clamped to 0..1; 0 over an empty range.
    float valueProgress() const;
    // The comparison is strict: a value equal to the maximum fills the first bar and has no extra
    // part.
    bool hasExtraValue() const { return maxValue() < value(); }
    // Of the value between the maximum and the extra maximum.
    float extraValueProgress() const;
    // Judged by the value alone: 1 is unlocked, 0 or less is not. The manager's list of unlocked
    // stats is not consulted.
    bool isUnlocked() const { return value() > 0; }
    static void Describe(engine::TypeBuilder<VehicleInventoryStatEntryModel>& type);
};

class VehicleInventoryRewardDataModel : public binding::ItemModel {
public:
    std::shared_ptr<VehicleInventoryRewardData> rewardData() const { return GetItem<VehicleInventoryRewardData>(); }
    std::shared_ptr<VehicleInventoryPartData> partData() const;
    static void Describe(engine::TypeBuilder<VehicleInventoryRewardDataModel>& type);
};

// Plays its effect when the part it shows was upgraded, with the levels and stat values before and after.

class VehiclePartUpgradeEffect : public binding::DataSource {
public:
    // Invoked after the new values are stored and the data change is announced. No code in this
    // class adds to the list.
    std::vector<binding::MessageDelegate> _upgradeEvent;
    int32_t _partId = 0;

    int32_t partId() const { return _partId; }
    // Changes only which upgrades are let through. The four result values stay as they are until a
    // matching event arrives, and no data change is announced.
    void SetPartId(int32_t id) { _partId = id; }
    int32_t levelBefore() const { return _levelBefore; }
    int32_t levelAfter() const { return _levelAfter; }
    int32_t statValueBefore() const { return _statValueBefore; }
    int32_t statValueAfter() const { return _statValueAfter; }

    static void Describe(engine::TypeBuilder<VehiclePartUpgradeEffect>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPartUpgraded(const VehiclePartUpgradeGameEventData& data);

    // All four are 0 until the first matching upgrade. They are copied from the event as they
    // come, without the one-based shift that VehicleInventoryPartDataModel applies to its level.
    int32_t _levelBefore = 0;
    int32_t _levelAfter = 0;
    int32_t _statValueBefore = 0;
    int32_t _statValueAfter = 0;
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::meta
