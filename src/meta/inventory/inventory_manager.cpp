/*
 * Holds the player's parts, slots and stats and derives what screens show from them: equipped
 * flags, hints, stat totals and the vehicle data. SetParts has to come before SetEquippedParts,
 * which looks equipment up among the parts; Refresh then recalculates, and the Mark methods notify
 * listeners. Equipping changes only local state until SyncEquipment sends it. Upgrading, recycling
 * and fusing go to the API at once and leave the part list as it is. Slots and stats are created
 * once in OnConstruct, while part entries come and go.
 */
#include "meta/inventory/inventory_manager.h"

#include <algorithm>
#include <array>

#include "app/db/db_list.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "meta/core/meta_hash.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/inventory/inventory_api.h"
#include "meta/remarks/remarks.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "meta/vehicles/request_jobs.h"
#include "meta/vehicles/vehicle_items.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::meta {
using RequestJobs::StartAndDispose;

namespace {

// A missing record counts as 0, so family and fuse group ids can be built for parts without logo
// or rarity.
int32_t NameHash(const app::IDBItem* record) {
    return record ? server::CommonMetaUtils::GetStringHashCode(record->name()) : 0;
}

template <class T>
bool Contains(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

VehiclesInventoryManager::VehiclesInventoryManager() : _vehicleData(std::make_shared<PlayerVehicleData>()) {}

// Creates one slot per part type and one stat per stat record. SetParts accepts only parts whose
// type has a slot here, so this must run before any parts arrive.
void VehiclesInventoryManager::OnConstruct() {
    auto self = node();
    _currenciesManager = self->GetComponent<CurrenciesManager>();
    // Currencies are optional: without their manager there is no subscription and HasUpgradeHint
    // returns false. The API is required.
    if (_currenciesManager)
        _currenciesSubscription = _currenciesManager->changed.Subscribe([this] { OnCurrenciesChanged(); });
    _api = self->GetComponent<IVehicleInventoryApi>();
    engine::Check(_api != nullptr, "The inventory manager needs its API");
    for (const auto& type : app::DBList::GetItems<vehicles::VehiclePartTypeInfo>()) {
        auto slot = std::make_shared<VehicleInventorySlotEntry>();
        slot->slotId = type->name();
        slot->slotIdHash = server::CommonMetaUtils::GetStringHashCode(type->name());
        slot->partTypeInfo = type;
        _slots.push_back(std::move(slot));
    }
    for (const auto& info : app::DBList::GetItems<vehicles::VehicleStatInfo>()) {
        auto stat = std::make_shared<VehicleInventoryStatEntry>();
        stat->statId = info->name();
        stat->statInfo = info;
        _stats.push_back(std::move(stat));
    }
    // Refresh sorts with this comparer, so it has to be in place before the first Refresh.
    _partComparer = CreateDefaultPartComparer(true);
    FillVehicleData();
}

void VehiclesInventoryManager::OnDeconstruct() {
    // The callback captures this, so the subscription must end before the manager goes away.
    _currenciesSubscription.End();
    _currenciesManager = nullptr;
}

// A new balance can switch upgrade hints on or off, so they are recalculated before listeners hear
// of it. Stat totals and vehicle data do not depend on balances and are not marked.
void VehiclesInventoryManager::OnCurrenciesChanged() {
    Refresh();
    MarkSlotsAsChanged();
    MarkPartsAsChanged();
    MarkAsChanged();
}

void VehiclesInventoryManager::ReleaseEntry(const PartEntryPtr& entry) {
    // A released entry is never handed to another part: a screen that still holds it sees an empty entry.
    entry->Reset();
}

// Entries are kept by id hash across updates. With old ids 1, 2, 3 and new data for 2, 3, 4,
// entries 2 and 3 stay the same objects with new data, 4 gets a new entry and 1 is released. A
// screen holding entry 2 thus stays valid. Equipped flags, hints and sorting are out of date until
// Refresh runs.
void VehiclesInventoryManager::SetParts(const std::vector<std::shared_ptr<VehicleInventoryPartData>>& parts) {
    std::vector<PartEntryPtr> previous = std::move(_parts);
    // A moved-from vector is only guaranteed to be valid, not empty, hence the explicit clear.
    _parts.clear();
    for (const auto& data : parts) {
        // A part of a slot the game does not know has nowhere to go.
        const bool known = data && data->partTypeInfo &&
                           std::any_of(_slots.begin(), _slots.end(),
                                       [&](const auto& slot) { return slot->partTypeInfo == data->partTypeInfo; });
        if (!known) continue;
        PartEntryPtr entry;
        auto found = std::find_if(previous.begin(), previous.end(),
                                  [&](const PartEntryPtr& e) { return e->partIdHash == data->partIdHash; });
        if (found != previous.end()) {
            entry = *found;
            // Taking the match out keeps one entry from serving two parts, and what is left at the
            // end is exactly what has to be released.
            previous.erase(found);
        } else {
            entry = std::make_shared<VehicleInventoryPartEntry>();
        }
        entry->partData = data;
        entry->partIdHash = data->partIdHash;
        _parts.push_back(std::move(entry));
    }
    for (const auto& entry : previous) ReleaseEntry(entry);
    for (const auto& slot : _slots) slot->parts.clear();
    std::vector<int32_t> ids;
    for (const auto& entry : _parts) {
        entry->inventoryManager = weak_from_this();
        entry->partFamilyIdHash = GetFamilyId(*entry->partData);
        entry->fuseGroupIdHash = GetFuseGroupId(*entry->partData);
        // A reused entry may still point to the slot of its former data.
        entry->slotEntry.reset();
        for (const auto& slot : _slots)
            if (slot->partTypeInfo == entry->partData->partTypeInfo) {
                // The slot owns its entries, while an entry refers to its slot weakly; strong
                // links both ways would keep the two alive forever.
                entry->slotEntry = slot;
                slot->parts.push_back(entry);
                break;
            }
        ids.push_back(entry->partIdHash);
    }
    // Takes the ids of all accepted parts, not just the added ones. Refresh later asks this
    // container for each part's new hint.
    NewItemUtils::UpdateItems(_newItemContainer, NEW_ITEMS_PREFS_KEY, ids);
    NewItemUtils::SaveItems(_newItemContainer, NEW_ITEMS_PREFS_KEY);
}

// Updates the server's side of each slot and keeps the player's local choice apart from it. A slot
// without a record, or whose record names a part that is not in the list, gets no synced part.
void VehiclesInventoryManager::SetEquippedParts(const std::vector<VehicleInventoryEquippedPartData>& equipped) {
    for (const auto& slot : _slots) {
        auto record = std::find_if(equipped.begin(), equipped.end(),
                                   [&](const auto& e) { return e.slotIdHash == slot->slotIdHash; });
        auto& equipment = *slot->equipmentEntry;
        equipment.syncedEquippedPart = record == equipped.end() ? nullptr : FindPart(record->partIdHash);
        // The test compares entry pointers, which works because SetParts keeps the entry of a
        // surviving part. If the chosen part is gone, the choice is dropped and there is nothing
        // left to send for it.
        if (equipment.localEquippedPart && !Contains(_parts, equipment.localEquippedPart)) {
            equipment.localEquippedPart = nullptr;
            equipment.needSync = false;
        }
        equipment.RefreshSyncState();
    }
}

PartEntryPtr VehiclesInventoryManager::FindPart(int32_t partIdHash) const {
    for (const auto& part : _parts)
        if (part->partIdHash == partIdHash) return part;
    return nullptr;
}

// Matches by the address of the rarity record; null if the server sent no data for that rarity.
std::shared_ptr<InventoryRarityData> VehiclesInventoryManager::FindRarityData(const RarityInfo* rarity) const {
    if (!rarity) return nullptr;
    for (const auto& data : _rarities)
        if (data->rarityInfo.get() == rarity) return data;
    return nullptr;
}

// Recomputes everything derived, in an order that matters: part flags and hints first, then
// sorting and equipped marks, then stat totals, and last the vehicle data and hint state, which
// build on the earlier results. It notifies nobody; callers do that with the Mark methods.
void VehiclesInventoryManager::Refresh() {
    for (const auto& part : _parts) {
        part->isEquipped = false;
        part->perks.clear();
        for (const auto& stat : part->partData->additionalStats) {
            auto perk = std::make_shared<StatVehiclePartPerkEntry>();
            perk->statData = stat;
            part->perks.push_back(std::move(perk));
        }
        part->hasUpgrade = part->partData->hasUpgrade;
        part->hasUpgradeHint = part->hasUpgrade && HasUpgradeHint(*part);
        auto rarity = FindRarityData(part->partData->rarityInfo.get());
        part->hasFuse = rarity && rarity->hasFuse;
        // hasFuse is true only if rarity is not null, so the short circuit also protects the
        // access to fusePartCount.
        part->hasFuseHint = part->hasFuse && HasItemsForFuse(*part, rarity->fusePartCount);
        part->hasNewHint = _newItemContainer.GetStatus(part->partIdHash);
    }
    for (const auto& slot : _slots) {
        std::stable_sort(slot->parts.begin(), slot->parts.end(),
                         [this](const PartEntryPtr& a, const PartEntryPtr& b) { return _partComparer(*a, *b); });
        // The loop above has cleared the flag on every part, so after a swap only the newly
        // equipped one carries it.
        if (const auto& equipped = slot->equippedPartEntry()) equipped->isEquipped = true;
    }
    for (const auto& stat : _stats) {
        // Totals start from zero each time and add main and extra stats of equipped parts. A main
        // stat of 30 on one part and an extra 5 of the same stat on another give 35.
        stat->value = 0;
        for (const auto& slot : _slots) {
            const auto& equipped = slot->equippedPartEntry();
            if (!equipped || !equipped->partData) continue;
            const auto& data = *equipped->partData;
            if (data.mainStat && data.mainStat->statInfo == stat->statInfo) stat->value += data.mainStat->statValue;
            for (const auto& extra : data.additionalStats)
                if (extra && extra->statInfo == stat->statInfo) stat->value += extra->statValue;
        }
    }
    _unlockedStats.clear();
    for (const auto& stat : _stats)
        if (stat->value > 0) _unlockedStats.push_back(stat);
    FillVehicleData();
    _hintState = CalculateHintState();
}

// Only the secondary price, the scrap part, is weighed against the balance: at a cost of 20,
// owning 20 gives the hint and 19 does not. A part without such a price gives none.
bool VehiclesInventoryManager::HasUpgradeHint(const VehicleInventoryPartEntry& part) const {
    const auto& price = part.partData->upgradePrice;
    auto* secondary = price ? dynamic_cast<const server::CurrencyPriceData*>(price->secondaryPriceData.get()) : nullptr;
    if (!secondary || !_currenciesManager) return false;
    return _currenciesManager->GetCurrencyValue(secondary->currencyInfo.get()) >= secondary->amount;
}

bool VehiclesInventoryManager::HasItemsForFuse(const VehicleInventoryPartEntry& part, int32_t requiredCount) const {
    auto slot = part.slotEntry.lock();
    if (!slot) return false;
    // The part itself is the first of the required ones. For a count of 3, two others of its fuse
    // group must lie in the same slot, and the search stops at the second.
    int32_t count = 1;
    for (const auto& other : slot->parts) {
        if (other.get() == &part || other->fuseGroupIdHash != part.fuseGroupIdHash) continue;
        if (++count >= requiredCount) return true;
    }
    return false;
}

// Folds all hints into one number. The second argument tells the kinds apart: 1 for equip and 3
// for upgrade on a slot, 2 for new and 4 for fuse on a part. It reads flags Refresh sets, so it
// has to run after them.
int32_t VehiclesInventoryManager::CalculateHintState() const {
    RemarkStatHash hash;
    for (const auto& slot : _slots) {
        if (slot->hasEquipHint()) hash.Merge(slot->slotIdHash, 1);
        if (slot->hasUpgradeHint()) hash.Merge(slot->slotIdHash, 3);
    }
    for (const auto& part : _parts) {
        if (part->hasNewHint) hash.Merge(part->partIdHash, 2);
        if (part->hasFuseHint) hash.Merge(part->partIdHash, 4);
    }
    return hash.hash();
}

// Refills the one shared vehicle object instead of replacing it, so its holders can keep their
// pointer. The two refresh calls come after the part list is complete. Listeners are told
// separately, by MarkVehicleAsChanged.
void VehiclesInventoryManager::FillVehicleData() {
    _vehicleData->parts.clear();
    for (const auto& slot : _slots)
        if (const auto& equipped = slot->equippedPartEntry(); equipped && equipped->partData)
            _vehicleData->parts.push_back(equipped->partData);
    _vehicleData->RefreshBaseParts();
    _vehicleData->RefreshPowerRating();
}

// The slot is taken from the part, so a part cannot land in a slot of another type. A null part,
// or one without a slot, is ignored.
void VehiclesInventoryManager::EquipPart(const PartEntryPtr& part) {
    if (auto slot = part ? part->slotEntry.lock() : nullptr) ExchangeEquipmentPart(slot, part);
}

// The part only serves to find the slot, which then receives null as its local choice.
void VehiclesInventoryManager::UnequipPart(const PartEntryPtr& part) {
    if (auto slot = part ? part->slotEntry.lock() : nullptr) ExchangeEquipmentPart(slot, nullptr);
}

// Changes local state only; the server hears of it through SyncEquipment. Refresh runs before the
// event and the marks, so handlers already read the new flags, totals and vehicle data.
void VehiclesInventoryManager::ExchangeEquipmentPart(const std::shared_ptr<VehicleInventorySlotEntry>& slot,
                                                     const PartEntryPtr& part) {
    slot->equipmentEntry->SetLocalEquippedPart(part);
    Refresh();
    app::GameEventsRegistry::Invoke(
        VehiclePartEquipGameEventData{.partData = part ? part->partData : nullptr, .equipped = part != nullptr});
    MarkSlotsAsChanged();
    MarkStatsAsChanged();
    MarkPartsAsChanged();
    MarkVehicleAsChanged();
    MarkAsChanged();
}

// Sends the full list of equipped ids, not just the changes, so an emptied slot shows only by its
// absence. Without force, nothing is sent unless some slot needs it; with force, even an empty
// list goes out.
void VehiclesInventoryManager::SyncEquipment(bool force) {
    const bool needSync =
        std::any_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->equipmentEntry->needSync; });
    if (!force && !needSync) return;
    std::vector<std::string> ids;
    for (const auto& slot : _slots)
        if (const auto& equipped = slot->equippedPartEntry(); equipped && equipped->partData)
            ids.push_back(equipped->partData->id);
    engine::Log::Info("Sync vehicle equipment");
    StartAndDispose(_api->EquipParts(ids), nullptr);
}

void VehiclesInventoryManager::UpgradePart(const PartEntryPtr& part) {
    if (!part || !part->partData) return;
    // The values are copied now because deserializing refills the part data in place: by the time
    // the answer arrives, the part may already show the raised level. The hash is kept instead of
    // the entry, which may have been released by then.
    const int32_t id = part->partIdHash;
    const int32_t levelBefore = part->partData->level;
    const int32_t statBefore = part->partData->mainStat ? part->partData->mainStat->statValue : 0;
    StartAndDispose(_api->UpgradePart(part->partData->id), Guard([this, id, levelBefore, statBefore](bool success) {
                        if (success) HandlePartUpgrade(id, levelBefore, statBefore);
                    }));
}

// Looks the part up again and reports its current values as the result, for instance level 3 to 4
// and stat 40 to 46. If the part is gone, the after values stay equal to the before values, so the
// event shows no change.
void VehiclesInventoryManager::HandlePartUpgrade(int32_t partIdHash, int32_t levelBefore, int32_t statBefore) {
    VehiclePartUpgradeGameEventData data{.partId = partIdHash,
                                         .levelBefore = levelBefore,
                                         .statValueBefore = statBefore,
                                         .levelAfter = levelBefore,
                                         .statValueAfter = statBefore};
    if (auto found = FindPart(partIdHash); found && found->partData) {
        data.levelAfter = found->partData->level;
        data.statValueAfter = found->partData->mainStat ? found->partData->mainStat->statValue : 0;
    }
    app::GameEventsRegistry::Invoke(data);
}

// Entries that are null or have no data are skipped, so the result can be shorter than the input.
std::vector<std::string> VehiclesInventoryManager::Ids(const std::vector<PartEntryPtr>& parts) {
    std::vector<std::string> ids;
    for (const auto& part : parts)
        if (part && part->partData) ids.push_back(part->partData->id);
    return ids;
}

void VehiclesInventoryManager::RecyclePart(const PartEntryPtr& part) {
    RecycleParts({part}, nullptr);
}

void VehiclesInventoryManager::RecycleParts(const std::vector<PartEntryPtr>& parts,
                                            std::function<void(bool)> callback) {
    // On success the game event goes out before the caller's callback; the callback, if given,
    // also hears of a failure. The lambda uses no member, so it is passed without the Guard that
    // UpgradePart needs.
    StartAndDispose(_api->RecyclePart(Ids(parts)), [callback = std::move(callback)](bool success) {
        if (success) app::GameEventsRegistry::Invoke(VehiclePartRecycleGameEventData{});
        if (callback) callback(success);
    });
}

// Takes part data instead of entries and raises no game event of its own; the outcome reaches only
// the optional callback.
void VehiclesInventoryManager::FuseParts(const std::vector<std::shared_ptr<VehicleInventoryPartData>>& parts,
                                         std::function<void(bool)> callback) {
    std::vector<std::string> ids;
    for (const auto& part : parts)
        if (part) ids.push_back(part->id);
    StartAndDispose(_api->FuseParts(ids), [callback = std::move(callback)](bool success) {
        if (callback) callback(success);
    });
}

void VehiclesInventoryManager::MarkPartAsViewed(const PartEntryPtr& part) {
    // A part already viewed ends here, so repeated calls neither save nor notify.
    if (!part || !part->hasNewHint) return;
    part->hasNewHint = false;
    // Refresh reads the hint back from the container, so clearing the entry's flag alone would
    // bring the hint back at the next Refresh.
    _newItemContainer.SetStatus(part->partIdHash, false);
    NewItemUtils::SaveItems(_newItemContainer, NEW_ITEMS_PREFS_KEY);
    part->MarkAsChanged();
    if (auto slot = part->slotEntry.lock()) slot->MarkAsChanged();
    MarkAsChanged();
}

void VehiclesInventoryManager::MarkSlotsAsChanged() {
    for (const auto& slot : std::vector(_slots)) slot->MarkAsChanged();
}

void VehiclesInventoryManager::MarkStatsAsChanged() {
    for (const auto& stat : std::vector(_stats)) stat->MarkAsChanged();
}

void VehiclesInventoryManager::MarkPartsAsChanged() {
    // Walks a copy, because a listener may react by changing the part list, which would invalidate
    // the loop's iterators. The copy also keeps the entries alive until the loop ends.
    for (const auto& part : std::vector(_parts)) part->MarkAsChanged();
}

void VehiclesInventoryManager::MarkVehicleAsChanged() {
    _vehicleData->MarkAsChanged();
}

// Compares rarity index, level, part record hash and id hash in that order; the first difference
// decides. With bestFirst, rarity 2 at level 1 comes before rarity 1 at level 9. The reverse order
// swaps the operands instead of negating the result, so equal keys give false both ways, as the
// standard sorts require. Missing data counts as 0.
PartComparer VehiclesInventoryManager::CreateDefaultPartComparer(bool bestFirst) {
    return [bestFirst](const VehicleInventoryPartEntry& a, const VehicleInventoryPartEntry& b) {
        auto keys = [](const VehicleInventoryPartEntry& e) {
            const auto* data = e.partData.get();
            return std::array<int32_t, 4>{data && data->rarityInfo ? data->rarityInfo->index : 0,
                                          data ? data->level : 0, data ? vehicles::RecordHash(data->partInfo.get()) : 0,
                                          e.partIdHash};
        };
        return bestFirst ? keys(b) < keys(a) : keys(a) < keys(b);
    };
}

int32_t VehiclesInventoryManager::GetFamilyId(const VehicleInventoryPartData& part) {
    // A part without logo (or without part record) merges 0 for it.
    return MetaHash::Merge(MetaHash::Merge(0, vehicles::RecordHash(part.partInfo.get())),
                           NameHash(part.logoInfo.get()));
}

// The level is not part of the id: two parts with the same record, logo and rarity fall into one
// group even at levels 1 and 5.
int32_t VehiclesInventoryManager::GetFuseGroupId(const VehicleInventoryPartData& part) {
    return MetaHash::Merge(MetaHash::Merge(0, GetFamilyId(part)), NameHash(part.rarityInfo.get()));
}

// Slots and stats are emptied but kept, since only OnConstruct creates them. The vehicle data is
// refilled last, once the slots are clear, so that it drops its parts too. Listeners are not
// notified from here.
void VehiclesInventoryManager::Clear() {
    _hintState = 0;
    for (const auto& part : _parts) ReleaseEntry(part);
    _parts.clear();
    for (const auto& slot : _slots) slot->Clear();
    for (const auto& stat : _stats) stat->Clear();
    _unlockedStats.clear();
    _rarities.clear();
    _newItemContainer.Clear();
    if (_api) _api->Clear();
    FillVehicleData();
}

// Passes this manager to the API as the target of the reload. It needs the API that OnConstruct
// fetches, so it cannot be called earlier.
std::shared_ptr<foundation::IAsyncJob<bool>> VehiclesInventoryManager::Reload(const server::DataObserverInput& input) {
    return _api->Reload(input, *this);
}

void VehiclesInventoryManager::Describe(engine::TypeBuilder<VehiclesInventoryManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
