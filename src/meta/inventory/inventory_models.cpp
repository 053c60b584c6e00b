/*
 * Turns inventory objects into values and commands that the UI can bind to. A read fetches the
 * wrapped item with GetItem and lets ModelRead::Get apply a small lambda to it; nothing is cached,
 * so the next read sees the item's current state. Commands go the other way: the model finds the
 * manager or entry and passes the call on, or does nothing when there is none. The part entry
 * model and the upgrade effect also listen to game events between OnEnabled and OnDisabled. The
 * Describe functions at the end register the members by name.
 */
#include "meta/inventory/inventory_models.h"

#include <algorithm>

#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "meta/vehicles/model_read.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "meta/vehicles/vehicle_items.h"

namespace mv8k::meta {
using ModelRead::Get;

namespace {

// Of `value` between `from` and `to`, clamped to 0..1; 0 over an empty range.
float InverseLerp(float from, float to, float value) {
    // With equal ends the division would be by zero: 0/0 gives NaN, which std::clamp returns
    // unchanged, so a progress value would become NaN.
    if (!(to != from)) return 0;
    // From 0 to 200, a value of 50 gives 0.25 and a value of 250 gives 1.25, clamped to 1. A value
    // below `from` gives a negative quotient, clamped to 0.
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

// The inventory manager.

std::shared_ptr<PlayerVehicleData> VehiclesInventoryManagerModel::vehicleData() const {
    // The accessor returns a reference, but a lambda without a declared return type drops it. The
    // caller therefore gets its own shared_ptr, which keeps the object alive even if the manager
    // switches to another one.
    return Get(GetItem<VehiclesInventoryManager>(), [](const VehiclesInventoryManager& m) { return m.vehicleData(); });
}
std::vector<PartEntryPtr> VehiclesInventoryManagerModel::parts() const {
    // Copies the vector, so a caller can iterate while the manager rebuilds its list. Only the
    // pointers are copied: the entries are still the manager's, and changes to them show through.
    // Each read costs one copy of the whole list, so keep the result when it is needed more than
    // once.
    return Get(GetItem<VehiclesInventoryManager>(), [](const VehiclesInventoryManager& m) { return m.parts(); });
}
std::vector<std::shared_ptr<VehicleInventorySlotEntry>> VehiclesInventoryManagerModel::slots() const {
    return Get(GetItem<VehiclesInventoryManager>(), [](const VehiclesInventoryManager& m) { return m.slots(); });
}
std::shared_ptr<VehicleInventorySlotEntry> VehiclesInventoryManagerModel::defaultSlot() const {
    // One copy serves both the search and the fallback, so both look at the same list. With slots
    // A locked, B unlocked and C unlocked the result is B; with all three locked it is A.
    const auto list = slots();
    for (const auto& slot : list)
        if (slot->isUnlocked()) return slot;
    // front() on an empty vector is undefined, hence the test. Null therefore means that there are
    // no slots at all, not that they are all locked.
    return list.empty() ? nullptr : list.front();
}
std::vector<std::shared_ptr<VehicleInventoryStatEntry>> VehiclesInventoryManagerModel::stats() const {
    return Get(GetItem<VehiclesInventoryManager>(), [](const VehiclesInventoryManager& m) { return m.stats(); });
}
std::vector<std::shared_ptr<VehicleInventoryStatEntry>> VehiclesInventoryManagerModel::unlockedStats() const {
    return Get(GetItem<VehiclesInventoryManager>(),
               [](const VehiclesInventoryManager& m) { return m.unlockedStats(); });
}
// The template can be defined here, outside the header, because it is private and the four hint
// getters that use it are in this source file.
template <class F>
bool VehiclesInventoryManagerModel::AnySlot(F test) const {
    const auto list = slots();
    // Stops at the first slot that passes. An empty list gives false, so no slots means no hints.
    // Each pointer is dereferenced without a test, so the manager's slot list must not contain
    // null.
    return std::any_of(list.begin(), list.end(), [&](const auto& slot) { return test(*slot); });
}
bool VehiclesInventoryManagerModel::hasEquipHint() const {
    return AnySlot([](const VehicleInventorySlotEntry& s) { return s.hasEquipHint(); });
}
bool VehiclesInventoryManagerModel::hasUpgradeHint() const {
    return AnySlot([](const VehicleInventorySlotEntry& s) { return s.hasUpgradeHint(); });
}
bool VehiclesInventoryManagerModel::hasFuseHint() const {
    return AnySlot([](const VehicleInventorySlotEntry& s) { return s.hasFuseHint(); });
}
bool VehiclesInventoryManagerModel::hasNewHint() const {
    return AnySlot([](const VehicleInventorySlotEntry& s) { return s.hasNewHint(); });
}
// Reads the number the manager keeps. It is not put together from the four slot flags above, so a
// change to those getters does not alter it.
int32_t VehiclesInventoryManagerModel::hintState() const {
    return Get(GetItem<VehiclesInventoryManager>(), [](const VehiclesInventoryManager& m) { return m.hintState(); });
}
// Leaves `force` off, so a call while no slot waits for a sync sends nothing.
void VehiclesInventoryManagerModel::SyncEquipment() {
    if (auto manager = GetItem<VehiclesInventoryManager>()) manager->SyncEquipment(false);
}
void VehiclesInventoryManagerModel::OpenRecycleScreen() {
    // The local shared_ptr keeps the manager alive until the call returns.
    if (auto manager = GetItem<VehiclesInventoryManager>()) VehicleInventoryUtils::OpenRecycleScreen(manager);
}

// Slots.

std::shared_ptr<vehicles::VehiclePartTypeInfo> VehicleInventorySlotEntryModel::partTypeInfo() const {
    return Get(GetItem<VehicleInventorySlotEntry>(), [](const VehicleInventorySlotEntry& s) { return s.partTypeInfo; });
}
std::vector<PartEntryPtr> VehicleInventorySlotEntryModel::parts() const {
    return Get(GetItem<VehicleInventorySlotEntry>(), [](const VehicleInventorySlotEntry& s) { return s.parts; });
}
// Asks the entry's isUnlocked() and does not look at the parts list itself. The model's
// isUnlocked() comes back to this method, so the two answers cannot differ.
bool VehicleInventorySlotEntryModel::hasParts() const {
    return Get(GetItem<VehicleInventorySlotEntry>(), [](const VehicleInventorySlotEntry& s) { return s.isUnlocked(); });
}
bool VehicleInventorySlotEntryModel::hasEquipHint() const {
    return Get(GetItem<VehicleInventorySlotEntry>(),
               [](const VehicleInventorySlotEntry& s) { return s.hasEquipHint(); });
}
bool VehicleInventorySlotEntryModel::hasUpgradeHint() const {
    return Get(GetItem<VehicleInventorySlotEntry>(),
               [](const VehicleInventorySlotEntry& s) { return s.hasUpgradeHint(); });
}
bool VehicleInventorySlotEntryModel::hasFuseHint() const {
    return Get(GetItem<VehicleInventorySlotEntry>(),
               [](const VehicleInventorySlotEntry& s) { return s.hasFuseHint(); });
}
bool VehicleInventorySlotEntryModel::hasNewHint() const {
    return Get(GetItem<VehicleInventorySlotEntry>(), [](const VehicleInventorySlotEntry& s) { return s.hasNewHint(); });
}

// Part entries.

template <class F>
auto VehicleInventoryPartEntryModel::Read(F read) const {
    // Names the item type once for the getters below. The return type follows the lambda, and
    // because it is deduced, this definition has to stay above the first getter that calls it.
    return Get(GetItem<VehicleInventoryPartEntry>(), read);
}
int32_t VehicleInventoryPartEntryModel::partIdHash() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.partIdHash; });
}
std::shared_ptr<VehicleInventoryPartData> VehicleInventoryPartEntryModel::partData() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.partData; });
}
std::vector<std::shared_ptr<IVehiclePartPerkEntry>> VehicleInventoryPartEntryModel::perks() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.perks; });
}
// Takes two steps: partData() reads the pointer from the entry, then the second Get reads the flag
// from the data. The other getters that start from partData() work the same way, as either the
// entry or its data can be missing.
bool VehicleInventoryPartEntryModel::hasUpgrade() const {
    return Get(partData(), [](const VehicleInventoryPartData& d) { return d.hasUpgrade; });
}
std::shared_ptr<MultiPriceData> VehicleInventoryPartEntryModel::upgradePrice() const {
    return Get(partData(), [](const VehicleInventoryPartData& d) { return d.upgradePrice; });
}
int32_t VehicleInventoryPartEntryModel::upgradeMainStatValue() const {
    return Get(partData(), [](const VehicleInventoryPartData& d) { return d.upgradeMainStatValue; });
}
// The gain that the next upgrade brings to the main stat: with 120 after the upgrade and 100 now,
// the result is 20.
int32_t VehicleInventoryPartEntryModel::upgradeMainStatValueDelta() const {
    return Get(partData(), [](const VehicleInventoryPartData& d) {
        // A part without a main stat counts as 0 now, so the whole upgraded value becomes the
        // delta: 120 stays 120.
        return d.upgradeMainStatValue - (d.mainStat ? d.mainStat->statValue : 0);
    });
}
RewardList VehicleInventoryPartEntryModel::recycleRewards() const {
    return Get(partData(), [](const VehicleInventoryPartData& d) { return d.recycleRewards; });
}
// The flag belongs to the entry, and this model keeps no copy. OnPartEquipped marks the model as
// changed so that bound views read the flag again.
bool VehicleInventoryPartEntryModel::isEquipped() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.isEquipped; });
}
bool VehicleInventoryPartEntryModel::hasUpgradeHint() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.hasUpgradeHint; });
}
bool VehicleInventoryPartEntryModel::hasFuse() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.hasFuse; });
}
bool VehicleInventoryPartEntryModel::hasFuseHint() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.hasFuseHint; });
}
bool VehicleInventoryPartEntryModel::hasNewHint() const {
    return Read([](const VehicleInventoryPartEntry& e) { return e.hasNewHint; });
}
std::shared_ptr<VehiclesInventoryManager> VehicleInventoryPartEntryModel::inventoryManager() const {
    // The entry holds the manager weakly. lock() gives an owning pointer, or null once the manager
    // is destroyed, and the commands below rely on that null to do nothing.
    return Read([](const VehicleInventoryPartEntry& e) { return e.inventoryManager.lock(); });
}
// Passes on the entry itself, not its id. Equipping goes no further than the manager's local state
// here; sending it is a separate step, offered by SyncEquipment on the manager's model.
void VehicleInventoryPartEntryModel::EquipPart() {
    if (auto manager = inventoryManager()) manager->EquipPart(GetItem<VehicleInventoryPartEntry>());
}
void VehicleInventoryPartEntryModel::UnequipPart() {
    if (auto manager = inventoryManager()) manager->UnequipPart(GetItem<VehicleInventoryPartEntry>());
}
void VehicleInventoryPartEntryModel::RecyclePart() {
    if (auto manager = inventoryManager()) manager->RecyclePart(GetItem<VehicleInventoryPartEntry>());
}
// Does not raise partUpgraded itself. That event comes from OnPartUpgraded when the game event for
// this part arrives, so a listener must not expect it before this call returns.
void VehicleInventoryPartEntryModel::UpgradePart() {
    if (auto manager = inventoryManager()) manager->UpgradePart(GetItem<VehicleInventoryPartEntry>());
}
void VehicleInventoryPartEntryModel::MarkAsViewed() {
    if (auto manager = inventoryManager()) manager->MarkPartAsViewed(GetItem<VehicleInventoryPartEntry>());
}
// Needs only the entry, not the manager, so this and OpenFuseScreen still work through an entry
// whose manager is gone.
void VehicleInventoryPartEntryModel::OpenMenuScreen() {
    if (auto entry = GetItem<VehicleInventoryPartEntry>()) VehicleInventoryUtils::OpenVehiclePartMenuScreen(entry);
}
void VehicleInventoryPartEntryModel::OpenFuseScreen() {
    if (auto entry = GetItem<VehicleInventoryPartEntry>()) VehicleInventoryUtils::OpenVehiclePartFuseScreen(entry);
}
void VehicleInventoryPartEntryModel::OnEnabled() {
    // The base class is enabled first, and OnDisabled runs in the reverse order, so the handlers
    // are attached only while the base is enabled.
    ItemModelIChangeable::OnEnabled();
    // The three calls differ only in the handler, so the handler's parameter type is what selects
    // the event. Changing that parameter changes what the model listens to.
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &VehicleInventoryPartEntryModel::OnPartEquipped);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &VehicleInventoryPartEntryModel::OnPartRecycled);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &VehicleInventoryPartEntryModel::OnPartUpgraded);
}
void VehicleInventoryPartEntryModel::OnDisabled() {
    // The subscriptions were made with a reference to this model, so they have to go before it is
    // disabled or destroyed. Clearing them ahead of the base call also keeps events out while the
    // base shuts down.
    _gameEvents.Clear();
    ItemModelIChangeable::OnDisabled();
}
void VehicleInventoryPartEntryModel::OnPartRecycled(const VehiclePartRecycleGameEventData&) {
    if (GetItem<VehicleInventoryPartEntry>()) partRecycled();
}
// The event reaches every enabled part model, so each one picks out its own. With models for
// hashes 11, 12 and 13 and an event for 12, only the second raises partUpgraded.
void VehicleInventoryPartEntryModel::OnPartUpgraded(const VehiclePartUpgradeGameEventData& data) {
    auto entry = GetItem<VehicleInventoryPartEntry>();
    // The null test has to come first, as the && then skips the comparison for a model without an
    // item. The event's partId is compared with the hash, not with the string id. Listeners get no
    // arguments; the before and after values are available from VehiclePartUpgradeEffect.
    if (entry && entry->partIdHash == data.partId) partUpgraded();
}

// Part data and stats.

std::string VehicleInventoryPartDataModel::id() const {
    return Get(GetItem<VehicleInventoryPartData>(), [](const VehicleInventoryPartData& d) { return d.id; });
}
std::shared_ptr<RarityInfo> VehicleInventoryPartDataModel::rarityInfo() const {
    return Get(GetItem<VehicleInventoryPartData>(), [](const VehicleInventoryPartData& d) { return d.rarityInfo; });
}
std::shared_ptr<vehicles::VehiclePartTypeInfo> VehicleInventoryPartDataModel::partTypeInfo() const {
    return Get(GetItem<VehicleInventoryPartData>(), [](const VehicleInventoryPartData& d) { return d.partTypeInfo; });
}
std::shared_ptr<vehicles::VehiclePartInfo> VehicleInventoryPartDataModel::partInfo() const {
    return Get(GetItem<VehicleInventoryPartData>(), [](const VehicleInventoryPartData& d) { return d.partInfo; });
}
std::shared_ptr<VehicleLogoInfo> VehicleInventoryPartDataModel::logoInfo() const {
    return Get(GetItem<VehicleInventoryPartData>(), [](const VehicleInventoryPartData& d) { return d.logoInfo; });
}
int32_t VehicleInventoryPartDataModel::level() const {
    // The data counts levels from 0, so a stored 0 is shown as 1 and a stored 4 as 5. Code that
    // compares with the stored level must not use this value.
    return Get(GetItem<VehicleInventoryPartData>(), [](const VehicleInventoryPartData& d) { return d.level + 1; });
}
std::shared_ptr<vehicles::VehicleStatInfo> VehicleInventoryPartDataModel::mainStatInfo() const {
    return Get(GetItem<VehicleInventoryPartData>(),
               [](const VehicleInventoryPartData& d) { return d.mainStat ? d.mainStat->statInfo : nullptr; });
}
// A result of 0 can mean a main stat worth 0 or no main stat at all; mainStatInfo() tells the two
// apart, being null when the part has none.
int32_t VehicleInventoryPartDataModel::mainStatValue() const {
    return Get(GetItem<VehicleInventoryPartData>(),
               [](const VehicleInventoryPartData& d) { return d.mainStat ? d.mainStat->statValue : 0; });
}
std::vector<std::shared_ptr<VehicleInventoryPartStatData>> VehicleInventoryPartDataModel::additionalStats() const {
    return Get(GetItem<VehicleInventoryPartData>(),
               [](const VehicleInventoryPartData& d) { return d.additionalStats; });
}

// Starts from statData(), which is this model's typed GetItem, so the item type is named in one
// place only.
std::shared_ptr<vehicles::VehicleStatInfo> VehicleInventoryPartStatDataModel::statInfo() const {
    return Get(statData(), [](const VehicleInventoryPartStatData& d) { return d.statInfo; });
}
int32_t VehicleInventoryPartStatDataModel::statValue() const {
    return Get(statData(), [](const VehicleInventoryPartStatData& d) { return d.statValue; });
}

// A perk entry can lack statData; it then has no stat info here and a value of 0 below, so the two
// getters agree on such a perk.
std::shared_ptr<vehicles::VehicleStatInfo> StatVehiclePartPerkEntryModel::statInfo() const {
    return Get(GetItem<StatVehiclePartPerkEntry>(),
               [](const StatVehiclePartPerkEntry& e) { return e.statData ? e.statData->statInfo : nullptr; });
}
int32_t StatVehiclePartPerkEntryModel::statValue() const {
    return Get(GetItem<StatVehiclePartPerkEntry>(),
               [](const StatVehiclePartPerkEntry& e) { return e.statData ? e.statData->statValue : 0; });
}

std::shared_ptr<vehicles::VehicleStatInfo> VehicleInventoryStatEntryModel::statInfo() const {
    return Get(GetItem<VehicleInventoryStatEntry>(), [](const VehicleInventoryStatEntry& e) { return e.statInfo; });
}
int32_t VehicleInventoryStatEntryModel::value() const {
    return Get(GetItem<VehicleInventoryStatEntry>(), [](const VehicleInventoryStatEntry& e) { return e.value; });
}
int32_t VehicleInventoryStatEntryModel::maxValue() const {
    return Get(GetItem<VehicleInventoryStatEntry>(), [](const VehicleInventoryStatEntry& e) { return e.maxValue; });
}
int32_t VehicleInventoryStatEntryModel::maxExtraValue() const {
    return Get(GetItem<VehicleInventoryStatEntry>(),
               [](const VehicleInventoryStatEntry& e) { return e.maxExtraValue; });
}
// With a maximum of 300, a value of 75 gives 0.25 and a value of 450 stays at 1. A maximum of 0
// gives 0 through the empty-range test. The casts come first because integer division would lose
// the fraction.
float VehicleInventoryStatEntryModel::valueProgress() const {
    return InverseLerp(0, static_cast<float>(maxValue()), static_cast<float>(value()));
}
// Covers the stretch above the normal maximum. With a maximum of 300 and an extra maximum of 500,
// a value of 350 gives 50/200, or 0.25, while 200 gives -0.5, clamped to 0. When both maximums are
// equal the result is 0, even for a value above them.
float VehicleInventoryStatEntryModel::extraValueProgress() const {
    return InverseLerp(static_cast<float>(maxValue()), static_cast<float>(maxExtraValue()),
                       static_cast<float>(value()));
}

std::shared_ptr<VehicleInventoryPartData> VehicleInventoryRewardDataModel::partData() const {
    return Get(rewardData(), [](const VehicleInventoryRewardData& r) { return r.partData; });
}

void VehiclePartUpgradeEffect::OnEnabled() {
    // Follows the same order as the part entry model: base first when enabling, subscriptions
    // first when disabling.
    DataSource::OnEnabled();
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &VehiclePartUpgradeEffect::OnPartUpgraded);
}
void VehiclePartUpgradeEffect::OnDisabled() {
    _gameEvents.Clear();
    DataSource::OnDisabled();
}
void VehiclePartUpgradeEffect::OnPartUpgraded(const VehiclePartUpgradeGameEventData& data) {
    // Upgrades of other parts leave the stored values untouched, so the effect keeps showing its
    // last matching upgrade.
    if (data.partId != _partId) return;
    // All four values are stored before anyone is told, so a reader never sees the new level next
    // to an old stat value.
    _levelBefore = data.levelBefore;
    _levelAfter = data.levelAfter;
    _statValueBefore = data.statValueBefore;
    _statValueAfter = data.statValueAfter;
    // Has to come before the delegates: bound views are told of the new numbers first, and the
    // effect that the delegates start can then rely on them.
    OnDataChanged();
    // Runs the delegates in list order. The loop holds iterators into the vector, so a delegate
    // must not add or remove entries while it runs.
    for (const auto& message : _upgradeEvent) message.Invoke();
}

// Descriptions.

void VehiclesInventoryManagerModel::Describe(engine::TypeBuilder<VehiclesInventoryManagerModel>& type) {
    using M = VehiclesInventoryManagerModel;
    // The compiler checks the member pointers but not the strings. A renamed method can keep its
    // old string, whereas a changed string breaks whatever looks the member up by that name.
    type.Base<binding::ItemModel>()
        .Property("manager", &M::manager)
        .Property("vehicleData", &M::vehicleData)
        .Property("parts", &M::parts)
        .Property("slots", &M::slots)
        .Property("defaultSlot", &M::defaultSlot)
        .Property("stats", &M::stats)
        .Property("unlockedStats", &M::unlockedStats)
        .Property("hasEquipHint", &M::hasEquipHint)
        .Property("hasUpgradeHint", &M::hasUpgradeHint)
        .Property("hasFuseHint", &M::hasFuseHint)
        .Property("hasNewHint", &M::hasNewHint)
        .Property("hasAnyHint", &M::hasAnyHint)
        .Property("hintState", &M::hintState)
        .Method("SyncEquipment", &M::SyncEquipment)
        .Method("OpenRecycleScreen", &M::OpenRecycleScreen);
}

// Registers hasParts and isUnlocked as two names for one answer, so either can be bound.
void VehicleInventorySlotEntryModel::Describe(engine::TypeBuilder<VehicleInventorySlotEntryModel>& type) {
    using M = VehicleInventorySlotEntryModel;
    type.Base<binding::ItemModel>()
        .Property("slotEntry", &M::slotEntry)
        .Property("partTypeInfo", &M::partTypeInfo)
        .Property("parts", &M::parts)
        .Property("hasParts", &M::hasParts)
        .Property("isUnlocked", &M::isUnlocked)
        .Property("hasEquipHint", &M::hasEquipHint)
        .Property("hasUpgradeHint", &M::hasUpgradeHint)
        .Property("hasFuseHint", &M::hasFuseHint)
        .Property("hasNewHint", &M::hasNewHint);
}

// Registers three kinds of member: properties to read, methods to call and events to listen to.
// The properties have no setter, so a view changes a part only through the methods.
void VehicleInventoryPartEntryModel::Describe(engine::TypeBuilder<VehicleInventoryPartEntryModel>& type) {
    using M = VehicleInventoryPartEntryModel;
    type.Base<binding::ItemModel>()
        .Property("partEntry", &M::partEntry)
        .Property("partIdHash", &M::partIdHash)
        .Property("partData", &M::partData)
        .Property("perks", &M::perks)
        .Property("hasUpgrade", &M::hasUpgrade)
        .Property("upgradePrice", &M::upgradePrice)
        .Property("upgradeMainStatValue", &M::upgradeMainStatValue)
        .Property("upgradeMainStatValueDelta", &M::upgradeMainStatValueDelta)
        .Property("recycleRewards", &M::recycleRewards)
        .Property("isEquipped", &M::isEquipped)
        .Property("hasUpgradeHint", &M::hasUpgradeHint)
        .Property("hasFuse", &M::hasFuse)
        .Property("hasFuseHint", &M::hasFuseHint)
        .Property("hasNewHint", &M::hasNewHint)
        .Property("inventoryManager", &M::inventoryManager)
        .Method("EquipPart", &M::EquipPart)
        .Method("UnequipPart", &M::UnequipPart)
        .Method("RecyclePart", &M::RecyclePart)
        .Method("UpgradePart", &M::UpgradePart)
        .Method("MarkAsViewed", &M::MarkAsViewed)
        .Method("OpenMenuScreen", &M::OpenMenuScreen)
        .Method("OpenFuseScreen", &M::OpenFuseScreen)
        .Event("partRecycled", &M::partRecycled)
        .Event("partUpgraded", &M::partUpgraded);
}

// Registers level and nextLevel in their one-based form; the stored level is reachable only
// through partData.
void VehicleInventoryPartDataModel::Describe(engine::TypeBuilder<VehicleInventoryPartDataModel>& type) {
    using M = VehicleInventoryPartDataModel;
    type.Base<binding::ItemModel>()
        .Property("partData", &M::partData)
        .Property("id", &M::id)
        .Property("rarityInfo", &M::rarityInfo)
        .Property("partTypeInfo", &M::partTypeInfo)
        .Property("partInfo", &M::partInfo)
        .Property("logoInfo", &M::logoInfo)
        .Property("level", &M::level)
        .Property("nextLevel", &M::nextLevel)
        .Property("mainStatInfo", &M::mainStatInfo)
        .Property("mainStatValue", &M::mainStatValue)
        .Property("additionalStats", &M::additionalStats);
}

void VehicleInventoryPartStatDataModel::Describe(engine::TypeBuilder<VehicleInventoryPartStatDataModel>& type) {
    using M = VehicleInventoryPartStatDataModel;
    type.Base<binding::ItemModel>()
        .Property("statData", &M::statData)
        .Property("statInfo", &M::statInfo)
        .Property("statValue", &M::statValue);
}

void StatVehiclePartPerkEntryModel::Describe(engine::TypeBuilder<StatVehiclePartPerkEntryModel>& type) {
    using M = StatVehiclePartPerkEntryModel;
    type.Base<binding::ItemModel>()
        .Property("perkEntry", &M::perkEntry)
        .Property("statInfo", &M::statInfo)
        .Property("statValue", &M::statValue);
}

// Registers the raw numbers beside the two progress values, so a view can show text and bars from
// one source without repeating the arithmetic.
void VehicleInventoryStatEntryModel::Describe(engine::TypeBuilder<VehicleInventoryStatEntryModel>& type) {
    using M = VehicleInventoryStatEntryModel;
    type.Base<binding::ItemModel>()
        .Property("statEntry", &M::statEntry)
        .Property("statInfo", &M::statInfo)
        .Property("value", &M::value)
        .Property("maxValue", &M::maxValue)
        .Property("valueProgress", &M::valueProgress)
        .Property("hasExtraValue", &M::hasExtraValue)
        .Property("maxExtraValue", &M::maxExtraValue)
        .Property("extraValueProgress", &M::extraValueProgress)
        .Property("isUnlocked", &M::isUnlocked);
}

void VehicleInventoryRewardDataModel::Describe(engine::TypeBuilder<VehicleInventoryRewardDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("rewardData", &VehicleInventoryRewardDataModel::rewardData)
        .Property("partData", &VehicleInventoryRewardDataModel::partData);
}

// Of these properties partId alone has a setter: it is the input that selects the part, and the
// other four are results that OnPartUpgraded fills in.
void VehiclePartUpgradeEffect::Describe(engine::TypeBuilder<VehiclePartUpgradeEffect>& type) {
    using M = VehiclePartUpgradeEffect;
    type.Base<binding::DataSource>()
        .Field("_upgradeEvent", &M::_upgradeEvent)
        .Property("partId", &M::partId, &M::SetPartId)
        .Property("levelBefore", &M::levelBefore)
        .Property("levelAfter", &M::levelAfter)
        .Property("statValueBefore", &M::statValueBefore)
        .Property("statValueAfter", &M::statValueAfter);
}

}  // namespace mv8k::meta
