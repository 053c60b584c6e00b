#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/inventory/inventory_part_data.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::meta {

class VehiclesInventoryManager;
class VehicleInventorySlotEntry;

// What a part gives besides its main stat.
class IVehiclePartPerkEntry : public server::EntryBase {};

class StatVehiclePartPerkEntry : public IVehiclePartPerkEntry {
public:
    std::shared_ptr<VehicleInventoryPartStatData> statData;
};

// One owned part as the garage shows it; pooled, reused for the same part id hash across reloads.
class VehicleInventoryPartEntry : public server::EntryBase {
public:
    std::weak_ptr<VehiclesInventoryManager> inventoryManager;
    std::weak_ptr<VehicleInventorySlotEntry> slotEntry;
    int32_t partIdHash = 0;
    int32_t partFamilyIdHash = 0;
    std::shared_ptr<VehicleInventoryPartData> partData;
    std::vector<std::shared_ptr<IVehiclePartPerkEntry>> perks;
    bool isEquipped = false;
    bool hasUpgrade = false;
    bool hasUpgradeHint = false;
    bool hasFuse = false;
    bool hasFuseHint = false;
    int32_t fuseGroupIdHash = 0;
    bool hasNewHint = false;

    // Everything but the new hint; drops the subscribers of `changed`.
    void Reset();
};

class VehicleInventorySlotEquipmentEntry : public server::EntryBase {
public:
    std::shared_ptr<VehicleInventoryPartEntry> localEquippedPart;
    bool needSync = false;
    std::shared_ptr<VehicleInventoryPartEntry> syncedEquippedPart;

    // The player's choice while it waits for the server, else the server's part.
    const std::shared_ptr<VehicleInventoryPartEntry>& equippedPart() const {
        return needSync ? localEquippedPart : syncedEquippedPart;
    }
    bool hasEquippedPart() const { return equippedPart() != nullptr; }
    void SetLocalEquippedPart(std::shared_ptr<VehicleInventoryPartEntry> part);
    void RefreshSyncState();
    void Clear();
};

class VehicleInventorySlotEntry : public server::EntryBase {
public:
    std::string slotId;  // the slot record's name
    int32_t slotIdHash = 0;
    std::shared_ptr<vehicles::VehiclePartTypeInfo> partTypeInfo;
    std::vector<std::shared_ptr<VehicleInventoryPartEntry>> parts;
    std::shared_ptr<VehicleInventorySlotEquipmentEntry> equipmentEntry =
        std::make_shared<VehicleInventorySlotEquipmentEntry>();

    bool isUnlocked() const { return !parts.empty(); }
    const std::shared_ptr<VehicleInventoryPartEntry>& equippedPartEntry() const {
        return equipmentEntry->equippedPart();
    }
    bool hasEquippedPart() const { return equipmentEntry->hasEquippedPart(); }
    bool hasEquipHint() const { return !hasEquippedPart() && !parts.empty(); }
    bool hasUpgradeHint() const { return hasEquippedPart() && equippedPartEntry()->hasUpgradeHint; }
    bool hasFuseHint() const;
    bool hasNewHint() const;
    void Clear();
};

class VehicleInventoryStatEntry : public server::EntryBase {
public:
    std::string statId;  // the stat record's name
    std::shared_ptr<vehicles::VehicleStatInfo> statInfo;
    int32_t value = 0;  // summed over the equipped parts
    int32_t maxValue = 0;
    int32_t maxExtraValue = 0;

    bool isUnlocked() const { return value > 0; }
    bool hasExtraValue() const { return maxValue < value; }
    void Clear() { value = 0; }
};

}  // namespace mv8k::meta
