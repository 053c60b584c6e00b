/*
 * Runs a fusion from picking parts to starting over after the result. Initialize takes the
 * manager, the inventory slot and the part family from one part, then builds the fuse slots and
 * candidates and fills the slots in advance. Later changes to a slot go through SetSlotPart, which
 * recalculates price, preview and selectable parts before it reports the change. ReleaseFuse sends
 * the picked parts, and on success HandleFuse sets the screen up again with another part of the
 * same family.
 */
#include "meta/inventory/fuse_activity.h"

#include <algorithm>

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "meta/inventory/inventory_manager.h"

namespace mv8k::meta {

// Selection isn't stored on the part: it counts as selected while some slot points to this very
// object.
bool FusePartEntry::isSelected() const {
    auto owner = activity.lock();
    if (!owner) return false;
    const auto& slots = owner->slots();
    return std::any_of(slots.begin(), slots.end(), [this](const auto& slot) { return slot->partEntry.get() == this; });
}

// The activity works with shared pointers, so the entry finds its own in the activity's list
// first. An entry that has left the list does nothing.
void FusePartEntry::Select() {
    auto owner = activity.lock();
    if (!owner) return;
    for (const auto& part : owner->parts())
        if (part.get() == this) owner->SelectPart(part);
}

void FusePartEntry::Unselect() {
    auto owner = activity.lock();
    if (!owner) return;
    for (const auto& part : owner->parts())
        if (part.get() == this) owner->UnselectPart(part);
}

void FuseSlotEntry::MakeEmpty() {
    auto owner = activity.lock();
    if (!owner) return;
    for (const auto& slot : owner->slots())
        if (slot.get() == this) owner->MakeEmpty(slot);
}

void VehicleInventoryPartFuseActivity::Initialize(const std::shared_ptr<VehicleInventoryPartEntry>& part) {
    if (!part) return;
    // The part holds these weakly; the activity keeps them alive from here on.
    _inventoryManager = part->inventoryManager.lock();
    _slotEntry = part->slotEntry.lock();
    _partFamilyId = part->partFamilyIdHash;
    InitializeFuseForPart(part);
}

void VehicleInventoryPartFuseActivity::InitializeFuseForPart(const std::shared_ptr<VehicleInventoryPartEntry>& part) {
    auto rarity = _inventoryManager && part->partData
                      ? _inventoryManager->FindRarityData(part->partData->rarityInfo.get())
                      : nullptr;
    // A rarity with a fusePartCount of 3 gives three slots and a negative count gives none.
    // Without rarity data there is one slot.
    _fuseItemCount = rarity ? std::max(rarity->fusePartCount, 0) : 1;
    _slots.clear();
    for (int32_t i = 0; i < _fuseItemCount; ++i) {
        auto slot = std::make_shared<FuseSlotEntry>();
        // The activity owns its slots, so a strong pointer back would keep both alive for good.
        slot->activity = weak_from_this();
        _slots.push_back(std::move(slot));
    }
    FillParts(_partFamilyId);
    // The opened part goes into slot 0, matched by its data object. A part without hasFuse isn't
    // among the candidates, and slot 0 then stays empty.
    auto own = std::find_if(_parts.begin(), _parts.end(),
                            [&](const auto& candidate) { return candidate->partData == part->partData; });
    if (own != _parts.end() && !_slots.empty()) _slots[0]->partEntry = *own;
    AutoFillSelectedParts(part->partData, part->fuseGroupIdHash);
    Refresh();
    // The preview is one object that the screen keeps: after a fusion it now shows the next part's result.
    _resultPartData->MarkAsChanged();
}

// Makes new candidate objects on each call. Slots compare candidates by pointer, so callers clear
// or empty the slots first.
void VehicleInventoryPartFuseActivity::FillParts(int32_t familyId) {
    _parts.clear();
    if (!_slotEntry) return;
    for (const auto& part : _slotEntry->parts) {
        if (part->partFamilyIdHash != familyId || !part->hasFuse) continue;
        auto candidate = std::make_shared<FusePartEntry>();
        candidate->activity = weak_from_this();
        candidate->fuseGroupId = part->fuseGroupIdHash;
        candidate->partData = part->partData;
        candidate->hasSelectionHint = part->hasFuseHint;
        _parts.push_back(std::move(candidate));
    }
}

// Fills slots from 1 on and leaves slot 0 to the opened part, which is skipped here so that it
// isn't used twice. Candidates are taken from the end of the list: with three slots and A, B, C, D
// of one group, A being opened, slot 1 gets D and slot 2 gets C.
void VehicleInventoryPartFuseActivity::AutoFillSelectedParts(const std::shared_ptr<VehicleInventoryPartData>& part,
                                                             int32_t fuseGroup) {
    for (std::size_t i = 1; i < _slots.size(); ++i) _slots[i]->partEntry = nullptr;
    std::size_t next = 1;
    for (auto it = _parts.rbegin(); it != _parts.rend() && next < _slots.size(); ++it) {
        if ((*it)->partData == part || (*it)->fuseGroupId != fuseGroup) continue;
        _slots[next++]->partEntry = *it;
    }
}

// The part found here decides rarity, price and group for the whole fusion.
std::shared_ptr<FuseSlotEntry> VehicleInventoryPartFuseActivity::FirstFilledSlot() const {
    for (const auto& slot : _slots)
        if (!slot->isEmpty()) return slot;
    return nullptr;
}

void VehicleInventoryPartFuseActivity::Refresh() {
    UpdateFuseSettings();
    UpdateFusePreviewPart();
    UpdatePartsState();
}

void VehicleInventoryPartFuseActivity::UpdateFuseSettings() {
    auto first = FirstFilledSlot();
    // Only the flag is dropped; price and rarities keep their last values, which count only while
    // the flag is true.
    if (!first) {
        _hasFuseSettings = false;
        return;
    }
    _fuseInputRarity = first->partEntry->partData->rarityInfo;
    _fuseResultRarity = GetNextRarity(_fuseInputRarity);
    auto rarity = _inventoryManager ? _inventoryManager->FindRarityData(_fuseInputRarity.get()) : nullptr;
    _fusePrice = rarity ? rarity->fusePrice : server::FreePriceData::instance();
    _hasFuseSettings = true;
}

// Picks the lowest index above the given one, so gaps and list order don't matter. With indexes 1,
// 3 and 5, 1 leads to 3, while 5 has nothing above it and yields itself.
std::shared_ptr<RarityInfo> VehicleInventoryPartFuseActivity::GetNextRarity(const std::shared_ptr<RarityInfo>& rarity) {
    if (!rarity) return nullptr;
    std::shared_ptr<RarityInfo> next;
    for (const auto& candidate : app::DBList::GetItems<RarityInfo>())
        if (candidate->index > rarity->index && (!next || candidate->index < next->index)) next = candidate;
    return next ? next : rarity;
}

// The level is the highest among the filled slots, so 4, 7 and 2 preview as 7; the other fields
// come from the first filled slot.
void VehicleInventoryPartFuseActivity::UpdateFusePreviewPart() {
    auto first = FirstFilledSlot();
    if (!first) return;
    int32_t level = first->partEntry->partData->level;
    for (const auto& slot : _slots)
        if (!slot->isEmpty()) level = std::max(level, slot->partEntry->partData->level);
    const auto& source = *first->partEntry->partData;
    _resultPartData->level = level;
    _resultPartData->rarityInfo = GetNextRarity(source.rarityInfo);
    _resultPartData->partTypeInfo = source.partTypeInfo;
    _resultPartData->partInfo = source.partInfo;
    _resultPartData->logoInfo = source.logoInfo;
}

// With all slots empty any candidate may start the fusion; after that only parts of the first
// one's group may join.
void VehicleInventoryPartFuseActivity::UpdatePartsState() {
    auto first = FirstFilledSlot();
    for (const auto& part : _parts) part->canBeSelected = !first || part->fuseGroupId == first->partEntry->fuseGroupId;
}

void VehicleInventoryPartFuseActivity::SetSlotPart(const std::shared_ptr<FuseSlotEntry>& slot,
                                                   const std::shared_ptr<FusePartEntry>& part) {
    // Setting the same part again stops here, without a recalculation or notice.
    if (!slot || slot->partEntry == part) return;
    slot->partEntry = part;
    // Must come before the notices, so that whoever reacts to them reads the new state.
    Refresh();
    // Runs over a copy, so a listener that rebuilds the list can't break the loop.
    for (const auto& candidate : std::vector(_parts)) candidate->MarkAsChanged();
    slot->MarkAsChanged();
    _resultPartData->MarkAsChanged();
    MarkAsChanged();
}

// Takes the first empty slot; when all are filled, nothing happens.
void VehicleInventoryPartFuseActivity::SelectPart(const std::shared_ptr<FusePartEntry>& part) {
    for (const auto& slot : _slots)
        if (slot->isEmpty()) return SetSlotPart(slot, part);
}

void VehicleInventoryPartFuseActivity::UnselectPart(const std::shared_ptr<FusePartEntry>& part) {
    for (const auto& slot : _slots)
        if (slot->partEntry == part) return SetSlotPart(slot, nullptr);
}

void VehicleInventoryPartFuseActivity::ReleaseFuse() {
    if (!_hasFuseSettings || !_inventoryManager) return;
    // With no slots at all this test finds nothing empty, but the settings flag is then already
    // false.
    if (std::any_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->isEmpty(); })) return;
    std::vector<std::shared_ptr<VehicleInventoryPartData>> parts;
    for (const auto& slot : _slots) parts.push_back(slot->partEntry->partData);
    // The weak pointer lets the answer arrive after the screen has gone; it is then ignored, as is
    // a failed fusion.
    _inventoryManager->FuseParts(parts, [weak = weak_from_this()](bool success) {
        auto self = weak.lock();
        if (!self || !success) return;
        self->HandleFuse();
        self->MarkAsChanged();
    });
}

void VehicleInventoryPartFuseActivity::HandleFuse() {
    std::shared_ptr<VehicleInventoryPartEntry> next;
    if (_slotEntry)
        for (const auto& part : _slotEntry->parts)
            if (part->partFamilyIdHash == _partFamilyId) {
                next = part;
                break;
            }
    // Empties the slots while their candidates are still listed, so those get their change notice
    // before the list is rebuilt.
    for (const auto& slot : std::vector(_slots)) SetSlotPart(slot, nullptr);
    if (next)
        InitializeFuseForPart(next);
    else
        FillParts(_partFamilyId);
}

void VehicleInventoryPartFuseActivity::Describe(engine::TypeBuilder<VehicleInventoryPartFuseActivity>& type) {
    type.Base<foundation::IChangeable>();
}

}  // namespace mv8k::meta
