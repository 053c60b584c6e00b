/*
 * Declares the state of the fuse screen: an activity that owns a list of slots and a list of
 * candidate parts. Both kinds of entry point back to it weakly and pass their actions on to it. A
 * filled slot shares its candidate object with the parts list, and selection is read from that
 * link. Price, rarities and preview are derived from the slots and are recalculated after a
 * change.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/activities/activity_base.h"
#include "meta/inventory/inventory_entries.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class VehicleInventoryPartFuseActivity;

// A candidate part of a fusion.
class FusePartEntry : public server::EntryBase {
public:
    std::weak_ptr<VehicleInventoryPartFuseActivity> activity;
    // Only parts with equal group ids can be picked together.
    int32_t fuseGroupId = 0;
    std::shared_ptr<VehicleInventoryPartData> partData;
    // Derived from the slots at each refresh, so a value set from outside lasts only until the
    // next one.
    bool canBeSelected = false;
    bool hasSelectionHint = false;

    bool isSelected() const;
    void Select();
    void Unselect();
};

// One place of the parts a fusion takes.
class FuseSlotEntry : public server::EntryBase {
public:
    std::weak_ptr<VehicleInventoryPartFuseActivity> activity;
    // Null while the slot is empty. Otherwise it is the same object as in the activity's parts,
    // since isSelected compares pointers.
    std::shared_ptr<FusePartEntry> partEntry;

    bool isEmpty() const { return partEntry == nullptr; }
    void MakeEmpty();
};

// The fuse screen: like parts picked into fuse slots and the preview of the result.
class VehicleInventoryPartFuseActivity : public app::ActivityBase,
                                         public std::enable_shared_from_this<VehicleInventoryPartFuseActivity> {
public:
    bool hasFuseSettings() const { return _hasFuseSettings; }
    // The preview is filled from the same slot as the settings, so one flag serves both.
    bool hasPreviewPartData() const { return _hasFuseSettings; }
    const std::vector<std::shared_ptr<FuseSlotEntry>>& slots() const { return _slots; }
    const std::vector<std::shared_ptr<FusePartEntry>>& parts() const { return _parts; }
    const std::shared_ptr<VehicleInventoryPartData>& resultPartData() const { return _resultPartData; }
    const std::shared_ptr<server::IPriceData>& fusePrice() const { return _fusePrice; }

    void Initialize(const std::shared_ptr<VehicleInventoryPartEntry>& part);
    void SelectPart(const std::shared_ptr<FusePartEntry>& part);
    void UnselectPart(const std::shared_ptr<FusePartEntry>& part);
    void MakeEmpty(const std::shared_ptr<FuseSlotEntry>& slot) { SetSlotPart(slot, nullptr); }
    void SetSlotPart(const std::shared_ptr<FuseSlotEntry>& slot, const std::shared_ptr<FusePartEntry>& part);
    // Sends the fusion when every fuse slot is filled.
    void ReleaseFuse();
    // Recalculates without notifying anyone; SetSlotPart adds the notices.
    void Refresh();

    static std::shared_ptr<RarityInfo> GetNextRarity(const std::shared_ptr<RarityInfo>& rarity);
    static void Describe(engine::TypeBuilder<VehicleInventoryPartFuseActivity>& type);

private:
    void InitializeFuseForPart(const std::shared_ptr<VehicleInventoryPartEntry>& part);
    void FillParts(int32_t familyId);
    void AutoFillSelectedParts(const std::shared_ptr<VehicleInventoryPartData>& part, int32_t fuseGroup);
    void UpdateFuseSettings();
    void UpdateFusePreviewPart();
    void UpdatePartsState();
    void HandleFuse();
    std::shared_ptr<FuseSlotEntry> FirstFilledSlot() const;

    std::shared_ptr<VehiclesInventoryManager> _inventoryManager;
    std::shared_ptr<VehicleInventorySlotEntry> _slotEntry;
    // Outlives the part that opened the screen, which a fusion may use up, so the next part can be
    // found by it.
    int32_t _partFamilyId = 0;
    std::vector<std::shared_ptr<FuseSlotEntry>> _slots;
    std::vector<std::shared_ptr<FusePartEntry>> _parts;
    bool _hasFuseSettings = false;
    std::shared_ptr<RarityInfo> _fuseInputRarity;
    std::shared_ptr<RarityInfo> _fuseResultRarity;
    // Number of slots, taken from the rarity of the part the fusion was set up for.
    int32_t _fuseItemCount = 0;
    // Created once and rewritten in place, so a view may keep the pointer and wait for its change
    // mark.
    std::shared_ptr<VehicleInventoryPartData> _resultPartData = std::make_shared<VehicleInventoryPartData>();
    std::shared_ptr<server::IPriceData> _fusePrice;
};

}  // namespace mv8k::meta
