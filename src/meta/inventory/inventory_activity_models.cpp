/*
 * Gives bound views read access and commands for the part menu, fuse and recycle screens and for a
 * fusion's result. A model keeps no copy of the state: a property fetches the wrapped item on each
 * call and reads the value from it. Commands go to the wrapped entry or activity, which applies
 * its own rules, and do nothing when there is no item. The Describe methods at the end register
 * these members under text names for the binding.
 */
#include "meta/inventory/inventory_activity_models.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "meta/vehicles/model_read.h"

namespace mv8k::meta {
using ModelRead::Get;

// Activities.

std::shared_ptr<VehicleInventorySlotEntry> VehicleInventoryPartMenuActivityModel::slotEntry() const {
    return Get(GetItem<VehicleInventoryPartMenuActivity>(),
               [](const VehicleInventoryPartMenuActivity& a) { return a.slotEntry(); });
}
// Read from the activity each time, so it follows SelectNext and SelectPrevious without any state
// here.
PartEntryPtr VehicleInventoryPartMenuActivityModel::selectedPartEntry() const {
    return Get(GetItem<VehicleInventoryPartMenuActivity>(),
               [](const VehicleInventoryPartMenuActivity& a) { return a.selectedPartEntry(); });
}
// Counts all parts of the inventory slot, and gives 0 when there is no slot.
int32_t VehicleInventoryPartMenuActivityModel::partCountInSlot() const {
    auto slot = slotEntry();
    return slot ? static_cast<int32_t>(slot->parts.size()) : 0;
}
void VehicleInventoryPartMenuActivityModel::SelectNext() {
    if (auto activity = GetItem<VehicleInventoryPartMenuActivity>()) activity->SelectNext();
}
void VehicleInventoryPartMenuActivityModel::SelectPrevious() {
    if (auto activity = GetItem<VehicleInventoryPartMenuActivity>()) activity->SelectPrevious();
}

// While this is false, the price and preview below may still hold values from an earlier pick.
bool VehicleInventoryPartFuseActivityModel::hasFuseSettings() const {
    return Get(GetItem<VehicleInventoryPartFuseActivity>(),
               [](const VehicleInventoryPartFuseActivity& a) { return a.hasFuseSettings(); });
}
// Hands out the activity's one preview object. Its fields are rewritten in place, so a new result
// shows through its change mark and not through a new pointer.
std::shared_ptr<VehicleInventoryPartData> VehicleInventoryPartFuseActivityModel::resultPartData() const {
    return Get(GetItem<VehicleInventoryPartFuseActivity>(),
               [](const VehicleInventoryPartFuseActivity& a) { return a.resultPartData(); });
}
// Returns a copy of the list with the same entries in it. A caller can go on iterating while the
// activity rebuilds its own list after a fusion.
std::vector<std::shared_ptr<FuseSlotEntry>> VehicleInventoryPartFuseActivityModel::slots() const {
    return Get(GetItem<VehicleInventoryPartFuseActivity>(),
               [](const VehicleInventoryPartFuseActivity& a) { return a.slots(); });
}
// With three slots and one of them filled, this is true and hasOnlyEmptySlots is false; with all
// three filled, both are false.
bool VehicleInventoryPartFuseActivityModel::hasEmptySlots() const {
    const auto list = slots();
    return std::any_of(list.begin(), list.end(), [](const auto& slot) { return slot->isEmpty(); });
}
// Also true when there are no slots at all, whereas hasEmptySlots is false then.
bool VehicleInventoryPartFuseActivityModel::hasOnlyEmptySlots() const {
    const auto list = slots();
    return std::all_of(list.begin(), list.end(), [](const auto& slot) { return slot->isEmpty(); });
}
// A copy, like slots(). The entries in it are replaced by new objects whenever the activity fills
// its candidates again, so they shouldn't be kept across a fusion.
std::vector<std::shared_ptr<FusePartEntry>> VehicleInventoryPartFuseActivityModel::parts() const {
    return Get(GetItem<VehicleInventoryPartFuseActivity>(),
               [](const VehicleInventoryPartFuseActivity& a) { return a.parts(); });
}
// Keeps the last calculated price after the slots are emptied, so it means something only while
// hasFuseSettings is true.
std::shared_ptr<server::IPriceData> VehicleInventoryPartFuseActivityModel::fusePriceData() const {
    return Get(GetItem<VehicleInventoryPartFuseActivity>(),
               [](const VehicleInventoryPartFuseActivity& a) { return a.fusePrice(); });
}
// Needs no check for empty slots here, as the activity sends nothing until all are filled.
void VehicleInventoryPartFuseActivityModel::ReleaseFuse() {
    if (auto activity = GetItem<VehicleInventoryPartFuseActivity>()) activity->ReleaseFuse();
}

// An empty slot has no candidate to ask, so it yields null data.
std::shared_ptr<VehicleInventoryPartData> FuseSlotEntryModel::partData() const {
    return Get(GetItem<FuseSlotEntry>(),
               [](const FuseSlotEntry& s) { return s.partEntry ? s.partEntry->partData : nullptr; });
}
bool FuseSlotEntryModel::isEmpty() const {
    return Get(GetItem<FuseSlotEntry>(), [](const FuseSlotEntry& s) { return s.isEmpty(); });
}
// The slot passes this on to its activity, so price, preview and selectable parts are recalculated
// too.
void FuseSlotEntryModel::MakeEmpty() {
    if (auto slot = GetItem<FuseSlotEntry>()) slot->MakeEmpty();
}

std::shared_ptr<VehicleInventoryPartData> FusePartEntryModel::partData() const {
    return Get(GetItem<FusePartEntry>(), [](const FusePartEntry& e) { return e.partData; });
}
// A stored flag from the activity's last refresh, unlike isSelected below, which searches the
// slots on each call.
bool FusePartEntryModel::canBeSelected() const {
    return Get(GetItem<FusePartEntry>(), [](const FusePartEntry& e) { return e.canBeSelected; });
}
bool FusePartEntryModel::isSelected() const {
    return Get(GetItem<FusePartEntry>(), [](const FusePartEntry& e) { return e.isSelected(); });
}
// Copied from the inventory part when the candidates were filled; picking parts doesn't change it.
bool FusePartEntryModel::hasSelectionHint() const {
    return Get(GetItem<FusePartEntry>(), [](const FusePartEntry& e) { return e.hasSelectionHint; });
}
// Toggles the part. Removal is tested first and doesn't depend on canBeSelected, so a picked part
// can be taken out in any case; only adding needs the flag. For a part that is neither picked nor
// selectable, nothing happens.
void FusePartEntryModel::ChangeSelection() {
    auto entry = GetItem<FusePartEntry>();
    if (!entry) return;
    if (entry->isSelected())
        entry->Unselect();
    else if (entry->canBeSelected)
        entry->Select();
}
// The part goes into the first empty slot; with every slot filled the call changes nothing.
void FusePartEntryModel::Select() {
    if (auto entry = GetItem<FusePartEntry>()) entry->Select();
}
// Does nothing for a part that is in no slot.
void FusePartEntryModel::Unselect() {
    if (auto entry = GetItem<FusePartEntry>()) entry->Unselect();
}

// Returns the list by value, so selectedPartCount can walk it apart from the activity's own.
std::vector<std::shared_ptr<RecyclePartEntry>> VehicleInventoryRecycleActivityModel::parts() const {
    return Get(GetItem<VehicleInventoryRecycleActivity>(),
               [](const VehicleInventoryRecycleActivity& a) { return a.parts(); });
}
std::vector<std::shared_ptr<RecycleRarityEntry>> VehicleInventoryRecycleActivityModel::rarities() const {
    return Get(GetItem<VehicleInventoryRecycleActivity>(),
               [](const VehicleInventoryRecycleActivity& a) { return a.rarities(); });
}
std::vector<std::shared_ptr<RecycleRarityEntry>> VehicleInventoryRecycleActivityModel::filledRarities() const {
    return Get(GetItem<VehicleInventoryRecycleActivity>(),
               [](const VehicleInventoryRecycleActivity& a) { return a.filledRarities(); });
}
RewardList VehicleInventoryRecycleActivityModel::recycleRewards() const {
    return Get(GetItem<VehicleInventoryRecycleActivity>(),
               [](const VehicleInventoryRecycleActivity& a) { return a.recycleRewards(); });
}
// Counted from the parts' own flags on each call, with no stored total: five parts with two
// selected give 2.
int32_t VehicleInventoryRecycleActivityModel::selectedPartCount() const {
    const auto list = parts();
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& p) { return p->isSelected; }));
}
// Passes on no selection, since the activity already knows which parts are picked.
void VehicleInventoryRecycleActivityModel::ApplyRecycle() {
    if (auto activity = GetItem<VehicleInventoryRecycleActivity>()) activity->ApplyRecycle();
}

std::shared_ptr<VehicleInventoryPartData> RecyclePartEntryModel::partData() const {
    return Get(GetItem<RecyclePartEntry>(), [](const RecyclePartEntry& e) { return e.partData(); });
}
// Here selection is a flag on the entry itself, while a fuse part derives it from the slots.
bool RecyclePartEntryModel::isSelected() const {
    return Get(GetItem<RecyclePartEntry>(), [](const RecyclePartEntry& e) { return e.isSelected; });
}
bool RecyclePartEntryModel::canBeSelected() const {
    return Get(GetItem<RecyclePartEntry>(), [](const RecyclePartEntry& e) { return e.canBeSelected; });
}
// Asks the activity for the opposite of the present state instead of flipping the flag here. The
// entry holds its activity weakly, so once that has gone the call does nothing.
void RecyclePartEntryModel::ChangeSelection() {
    auto entry = GetItem<RecyclePartEntry>();
    if (!entry) return;
    if (auto activity = entry->recycleActivity.lock()) activity->SetPartSelection(entry, !entry->isSelected);
}

std::shared_ptr<RarityInfo> RecycleRarityEntryModel::rarityInfo() const {
    return Get(GetItem<RecycleRarityEntry>(), [](const RecycleRarityEntry& e) { return e.rarityInfo; });
}
// Counts the parts of this rarity, selected or not.
int32_t RecycleRarityEntryModel::partCount() const {
    return Get(GetItem<RecycleRarityEntry>(),
               [](const RecycleRarityEntry& e) { return static_cast<int32_t>(e.parts.size()); });
}
// Reads the count kept on the entry, where the activity's model counts the flags anew.
int32_t RecycleRarityEntryModel::selectedPartCount() const {
    return Get(GetItem<RecycleRarityEntry>(), [](const RecycleRarityEntry& e) { return e.selectedItemsCount; });
}
bool RecycleRarityEntryModel::isEveryPartSelected() const {
    return Get(GetItem<RecycleRarityEntry>(), [](const RecycleRarityEntry& e) { return e.isEveryPartSelected(); });
}
// Acts on the whole rarity through its entry, not on a single part.
void RecycleRarityEntryModel::ChangeSelection() {
    if (auto entry = GetItem<RecycleRarityEntry>()) entry->ChangeSelection();
}

// A fusion's result.

std::shared_ptr<VehicleInventoryPartData> FuseResultDataModel::resultPartData() const {
    return Get(resultData(), [](const FuseResultData& r) { return r.resultPartData; });
}
std::vector<std::shared_ptr<VehicleInventoryPartData>> FuseResultDataModel::inputParts() const {
    return Get(resultData(), [](const FuseResultData& r) { return r.inputParts; });
}
// Null when the result has no inputs. The "before" values below are read from this part, so they
// describe one input and not the best or the sum of them.
std::shared_ptr<VehicleInventoryPartData> FuseResultDataModel::inputFirstPartData() const {
    const auto inputs = inputParts();
    return inputs.empty() ? nullptr : inputs.front();
}
// Taken from the resulting part's main stat, and null if it has none.
std::shared_ptr<vehicles::VehicleStatInfo> FuseResultDataModel::upgradedStatInfo() const {
    return Get(resultPartData(),
               [](const VehicleInventoryPartData& d) { return d.mainStat ? d.mainStat->statInfo : nullptr; });
}
// Reads 0 when the first input has no main stat. A first input with a main stat of 12 and a result
// with 18 show as 12 before and 18 after.
int32_t FuseResultDataModel::statValueBefore() const {
    return Get(inputFirstPartData(),
               [](const VehicleInventoryPartData& d) { return d.mainStat ? d.mainStat->statValue : 0; });
}
// Same rule for the result: no main stat gives 0. The value is the full new one, not the gain.
int32_t FuseResultDataModel::statValueAfter() const {
    return Get(resultPartData(),
               [](const VehicleInventoryPartData& d) { return d.mainStat ? d.mainStat->statValue : 0; });
}
// The level limit, not the level the part has reached; the pair with maxLevelAfter shows how far
// the fusion raises it.
int32_t FuseResultDataModel::maxLevelBefore() const {
    return Get(inputFirstPartData(), [](const VehicleInventoryPartData& d) { return d.maxLevel; });
}
int32_t FuseResultDataModel::maxLevelAfter() const {
    return Get(resultPartData(), [](const VehicleInventoryPartData& d) { return d.maxLevel; });
}

// Descriptions.

void VehicleInventoryPartMenuActivityModel::Describe(engine::TypeBuilder<VehicleInventoryPartMenuActivityModel>& type) {
    using M = VehicleInventoryPartMenuActivityModel;
    // The strings are the names the members are registered under. Renaming a C++ method doesn't
    // change them, and changing a string affects whatever refers to that name.
    type.Base<binding::ItemModel>()
        .Property("activity", &M::activity)
        .Property("slotEntry", &M::slotEntry)
        .Property("selectedPartEntry", &M::selectedPartEntry)
        .Property("partCountInSlot", &M::partCountInSlot)
        .Property("canSelectOther", &M::canSelectOther)
        .Method("SelectNext", &M::SelectNext)
        .Method("SelectPrevious", &M::SelectPrevious);
}

void VehicleInventoryPartFuseActivityModel::Describe(engine::TypeBuilder<VehicleInventoryPartFuseActivityModel>& type) {
    using M = VehicleInventoryPartFuseActivityModel;
    // The properties are registered with getters only, so picks are made through the slot and part
    // models, and this model's one command is the fusion itself.
    type.Base<binding::ItemModel>()
        .Property("activity", &M::activity)
        .Property("hasFuseSettings", &M::hasFuseSettings)
        .Property("hasPreviewPartData", &M::hasPreviewPartData)
        .Property("resultPartData", &M::resultPartData)
        .Property("slots", &M::slots)
        .Property("hasEmptySlots", &M::hasEmptySlots)
        .Property("hasOnlyEmptySlots", &M::hasOnlyEmptySlots)
        .Property("parts", &M::parts)
        .Property("fusePriceData", &M::fusePriceData)
        .Method("ReleaseFuse", &M::ReleaseFuse);
}

void FuseSlotEntryModel::Describe(engine::TypeBuilder<FuseSlotEntryModel>& type) {
    using M = FuseSlotEntryModel;
    // A slot can only be emptied from here; it is filled by selecting a part.
    type.Base<binding::ItemModel>()
        .Property("slotEntry", &M::slotEntry)
        .Property("partData", &M::partData)
        .Property("isEmpty", &M::isEmpty)
        .Method("MakeEmpty", &M::MakeEmpty);
}

void FusePartEntryModel::Describe(engine::TypeBuilder<FusePartEntryModel>& type) {
    using M = FusePartEntryModel;
    // ChangeSelection suits a single toggle control, while Select and Unselect serve controls with
    // a fixed direction.
    type.Base<binding::ItemModel>()
        .Property("partEntry", &M::partEntry)
        .Property("partData", &M::partData)
        .Property("canBeSelected", &M::canBeSelected)
        .Property("isSelected", &M::isSelected)
        .Property("hasSelectionHint", &M::hasSelectionHint)
        .Method("ChangeSelection", &M::ChangeSelection)
        .Method("Select", &M::Select)
        .Method("Unselect", &M::Unselect);
}

void VehicleInventoryRecycleActivityModel::Describe(engine::TypeBuilder<VehicleInventoryRecycleActivityModel>& type) {
    using M = VehicleInventoryRecycleActivityModel;
    // Selection is changed through the part and rarity models; this one offers the totals and the
    // final command.
    type.Base<binding::ItemModel>()
        .Property("activity", &M::activity)
        .Property("parts", &M::parts)
        .Property("rarities", &M::rarities)
        .Property("filledRarities", &M::filledRarities)
        .Property("recycleRewards", &M::recycleRewards)
        .Property("hasSelectedParts", &M::hasSelectedParts)
        .Property("selectedPartCount", &M::selectedPartCount)
        .Method("ApplyRecycle", &M::ApplyRecycle);
}

void RecyclePartEntryModel::Describe(engine::TypeBuilder<RecyclePartEntryModel>& type) {
    using M = RecyclePartEntryModel;
    type.Base<binding::ItemModel>()
        .Property("partEntry", &M::partEntry)
        .Property("partData", &M::partData)
        .Property("isSelected", &M::isSelected)
        .Property("canBeSelected", &M::canBeSelected)
        .Method("ChangeSelection", &M::ChangeSelection);
}

void RecycleRarityEntryModel::Describe(engine::TypeBuilder<RecycleRarityEntryModel>& type) {
    using M = RecycleRarityEntryModel;
    // partCount and selectedPartCount together allow a "2 of 5" display, and ChangeSelection
    // serves the whole group.
    type.Base<binding::ItemModel>()
        .Property("rarityEntry", &M::rarityEntry)
        .Property("rarityInfo", &M::rarityInfo)
        .Property("partCount", &M::partCount)
        .Property("selectedPartCount", &M::selectedPartCount)
        .Property("isEveryPartSelected", &M::isEveryPartSelected)
        .Method("ChangeSelection", &M::ChangeSelection);
}

void FuseResultDataModel::Describe(engine::TypeBuilder<FuseResultDataModel>& type) {
    using M = FuseResultDataModel;
    // Registers properties and no methods, as a finished fusion is only shown.
    type.Base<binding::ItemModel>()
        .Property("resultData", &M::resultData)
        .Property("resultPartData", &M::resultPartData)
        .Property("inputParts", &M::inputParts)
        .Property("inputFirstPartData", &M::inputFirstPartData)
        .Property("upgradedStatInfo", &M::upgradedStatInfo)
        .Property("statValueBefore", &M::statValueBefore)
        .Property("statValueAfter", &M::statValueAfter)
        .Property("maxLevelBefore", &M::maxLevelBefore)
        .Property("maxLevelAfter", &M::maxLevelAfter);
}

}  // namespace mv8k::meta
