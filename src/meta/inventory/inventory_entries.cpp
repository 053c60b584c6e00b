/*
 * Resets pooled inventory entries and settles a slot's local equipment choice against the
 * server's. A choice stays pending in needSync until the synced part matches it.
 */
#include "meta/inventory/inventory_entries.h"

#include <algorithm>

namespace mv8k::meta {

void VehicleInventoryPartEntry::Reset() {
    inventoryManager.reset();
    slotEntry.reset();
    partIdHash = 0;
    partFamilyIdHash = 0;
    partData = nullptr;
    perks.clear();
    isEquipped = false;
    hasUpgrade = false;
    hasUpgradeHint = false;
    hasFuse = false;
    hasFuseHint = false;
    fuseGroupIdHash = 0;
    ResetBase();
}

void VehicleInventorySlotEquipmentEntry::SetLocalEquippedPart(std::shared_ptr<VehicleInventoryPartEntry> part) {
    // Choosing the part the server already has cancels a pending choice. A null part is a valid
    // choice too: it shows the slot as empty until synced.
    if (part == syncedEquippedPart) {
        needSync = false;
        localEquippedPart = nullptr;
        return;
    }
    needSync = true;
    localEquippedPart = std::move(part);
}

void VehicleInventorySlotEquipmentEntry::RefreshSyncState() {
    // Call after syncedEquippedPart is updated: with A chosen locally and B synced, A stays shown;
    // once A is synced, the pending choice is dropped.
    if (needSync && localEquippedPart != syncedEquippedPart) return;
    needSync = false;
    localEquippedPart = nullptr;
}

void VehicleInventorySlotEquipmentEntry::Clear() {
    localEquippedPart = nullptr;
    needSync = false;
    syncedEquippedPart = nullptr;
}

bool VehicleInventorySlotEntry::hasFuseHint() const {
    return std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part->hasFuseHint; });
}

bool VehicleInventorySlotEntry::hasNewHint() const {
    return std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part->hasNewHint; });
}

void VehicleInventorySlotEntry::Clear() {
    parts.clear();
    equipmentEntry->Clear();
}

}  // namespace mv8k::meta
