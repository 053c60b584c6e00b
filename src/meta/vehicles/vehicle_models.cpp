/*
 * Exposes the bikes' data to bound views: getters read the underlying data when called, and
 * actions forward to a manager. The models for single bikes, parts and stats find VehiclesManager
 * through the component registry, while the two manager models call the manager they hold as their
 * item. The stat model also listens to game events and raises its own event when its stat is
 * upgraded. The Describe functions at the end register these members under the text names used for
 * binding.
 */
#include "meta/vehicles/vehicle_models.h"

#include <algorithm>

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "meta/inventory/inventory_part_data.h"
#include "meta/vehicles/model_read.h"

namespace mv8k::meta {
using ModelRead::Get;

namespace {
// Looked up on every call rather than stored, so the callers below test the result for null before
// they use it.
std::shared_ptr<VehiclesManager> Manager() {
    return app::AppComponentRegistry::Get<VehiclesManager>();
}
}  // namespace

// The vector is copied on return while its parts are shared: adding to the result does not change
// the player's data, but changing a part in it does.
std::vector<std::shared_ptr<VehicleInventoryPartData>> PlayerVehicleDataModel::parts() const {
    return Get(GetItem<PlayerVehicleData>(), [](const PlayerVehicleData& data) { return data.parts; });
}
// A stored figure, unlike VehicleDataModel::rating, which is computed at each read. Changed parts
// show here only after the field is set again.
int32_t PlayerVehicleDataModel::powerRating() const {
    return Get(GetItem<PlayerVehicleData>(), [](const PlayerVehicleData& data) { return data.powerRating; });
}
std::shared_ptr<vehicles::VehicleData> PlayerVehicleDataModel::baseVehicleData() const {
    return Get(GetItem<PlayerVehicleData>(), [](const PlayerVehicleData& data) { return data.baseVehicleData; });
}

// VehicleDataItem::Refresh replaces this object instead of editing it, so a view that kept an
// earlier result has to read again to see new stats.
std::shared_ptr<vehicles::VehicleData> VehicleDataItemModel::vehicleData() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.vehicleData; });
}
std::vector<std::shared_ptr<VehiclePartDataItem>> VehicleDataItemModel::parts() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.parts; });
}
std::vector<std::shared_ptr<VehicleStatDataItem>> VehicleDataItemModel::stats() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.stats; });
}
bool VehicleDataItemModel::isUnlocked() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.isUnlocked; });
}
bool VehicleDataItemModel::isEquipped() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.isEquipped; });
}
int32_t VehicleDataItemModel::blueprintCount() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.blueprintCount; });
}
int32_t VehicleDataItemModel::blueprintMaxCount() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.blueprintMaxCount; });
}
// The bike must be locked and its blueprints complete: 10 of 10 passes, 9 of 10 does not, and 0 of
// 0, the fields' defaults, passes too. The price plays no part.
bool VehicleDataItemModel::canUnlock() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) {
        return !item.isUnlocked && item.blueprintCount >= item.blueprintMaxCount;
    });
}
std::shared_ptr<server::IPriceData> VehicleDataItemModel::unlockPrice() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.unlockPrice; });
}
int32_t VehicleDataItemModel::cost() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.cost; });
}
int32_t VehicleDataItemModel::rateIndex() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.rateIndex; });
}
int32_t VehicleDataItemModel::maxRateIndex() const {
    return Get(GetItem<VehicleDataItem>(), [](const VehicleDataItem& item) { return item.maxRateIndex; });
}
void VehicleDataItemModel::Equip() {
    if (auto manager = Manager()) manager->EquipVehicle(GetItem<VehicleDataItem>());
}
// canUnlock is not asked here; the call goes to the manager whatever the blueprint counts are.
void VehicleDataItemModel::PurchaseUnlock() {
    if (auto manager = Manager()) manager->PurchaseVehicle(GetItem<VehicleDataItem>());
}

// This model reads a plain VehicleData and not a VehicleDataItem, so it offers no level, price or
// unlock state.
std::shared_ptr<vehicles::VehicleInfo> VehicleDataModel::vehicleInfo() const {
    return Get(vehicleData(), [](const vehicles::VehicleData& data) { return data.info; });
}
std::vector<std::shared_ptr<vehicles::VehiclePartData>> VehicleDataModel::parts() const {
    return Get(vehicleData(), [](const vehicles::VehicleData& data) { return data.parts; });
}
// Calculated anew on each read with nothing cached here, so it follows changes in the data object.
int32_t VehicleDataModel::rating() const {
    return Get(vehicleData(), [](const vehicles::VehicleData& data) { return data.CalculateRating(); });
}
float VehicleDataModel::speed() const {
    return Get(vehicleData(), [](const vehicles::VehicleData& data) { return data.statContainer.speed; });
}
float VehicleDataModel::power() const {
    return Get(vehicleData(), [](const vehicles::VehicleData& data) { return data.statContainer.power; });
}
// Upgrades of the stat named "Agility" end up in this value, see VehicleDataItem::Refresh.
float VehicleDataModel::jump() const {
    return Get(vehicleData(), [](const vehicles::VehicleData& data) { return data.statContainer.jump; });
}

// Like the other calls on this model, it is dropped silently when there is no manager as its item.
// The pointer is moved on to the manager.
void VehicleOverviewManagerModel::SetVehicle(std::shared_ptr<vehicles::VehicleData> data) {
    if (auto manager = GetItem<VehicleOverviewManager>()) manager->SetVehicle(std::move(data));
}
void VehicleOverviewManagerModel::ClearVehicle() {
    if (auto manager = GetItem<VehicleOverviewManager>()) manager->ClearVehicle();
}
void VehicleOverviewManagerModel::RotateVehicle(float delta) {
    if (auto manager = GetItem<VehicleOverviewManager>()) manager->RotateVehicle(delta);
}
void VehicleOverviewManagerModel::Activate() {
    if (auto manager = GetItem<VehicleOverviewManager>()) manager->Activate();
}
void VehicleOverviewManagerModel::Deactivate() {
    if (auto manager = GetItem<VehicleOverviewManager>()) manager->Deactivate();
}

std::shared_ptr<vehicles::VehiclePartTypeInfo> VehiclePartDataItemModel::partTypeInfo() const {
    return Get(GetItem<VehiclePartDataItem>(), [](const VehiclePartDataItem& item) { return item.partTypeInfo; });
}
int32_t VehiclePartDataItemModel::currentLevel() const {
    return Get(GetItem<VehiclePartDataItem>(), [](const VehiclePartDataItem& item) { return item.level; });
}
int32_t VehiclePartDataItemModel::maxLevel() const {
    return Get(GetItem<VehiclePartDataItem>(), [](const VehiclePartDataItem& item) { return item.maxLevel; });
}
std::shared_ptr<server::IPriceData> VehiclePartDataItemModel::upgradePrice() const {
    return Get(GetItem<VehiclePartDataItem>(), [](const VehiclePartDataItem& item) { return item.upgradePrice; });
}
// Goes through the registry because the part item has a link to its bike but none to a manager.
// The level is not compared with maxLevel here.
void VehiclePartDataItemModel::PurchaseUpgrade() {
    if (auto manager = Manager()) manager->PurchasePartUpgrade(GetItem<VehiclePartDataItem>());
}

// Reads a part of a built VehicleData, such as Refresh makes from a part item; this model offers
// the type and the record, but no level or price.
std::shared_ptr<vehicles::VehiclePartTypeInfo> VehiclePartDataModel::partType() const {
    return Get(partData(), [](const vehicles::VehiclePartData& data) { return data.type; });
}
std::shared_ptr<vehicles::VehiclePartInfo> VehiclePartDataModel::partInfo() const {
    return Get(partData(), [](const vehicles::VehiclePartData& data) { return data.info; });
}

std::shared_ptr<vehicles::VehicleStatInfo> VehicleStatDataItemModel::statInfo() const {
    return Get(GetItem<VehicleStatDataItem>(), [](const VehicleStatDataItem& item) { return item.statInfo; });
}
// statInfo is read once into a local so that the test and the use see the same record; without one
// the name is empty.
std::string VehicleStatDataItemModel::statName() const {
    auto info = statInfo();
    return info ? info->name() : std::string();
}
int32_t VehicleStatDataItemModel::currentLevel() const {
    return Get(GetItem<VehicleStatDataItem>(), [](const VehicleStatDataItem& item) { return item.level; });
}
int32_t VehicleStatDataItemModel::maxLevel() const {
    return Get(GetItem<VehicleStatDataItem>(), [](const VehicleStatDataItem& item) { return item.maxLevel; });
}
std::shared_ptr<server::IPriceData> VehicleStatDataItemModel::upgradePrice() const {
    return Get(GetItem<VehicleStatDataItem>(), [](const VehicleStatDataItem& item) { return item.upgradePrice; });
}
void VehicleStatDataItemModel::PurchaseUpgrade() {
    if (auto manager = Manager()) manager->PurchaseStatUpgrade(GetItem<VehicleStatDataItem>());
}
// The base is enabled first and the subscription is added after it; OnDisabled undoes this in the
// reverse order.
void VehicleStatDataItemModel::OnEnabled() {
    ItemModelIChangeable::OnEnabled();
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &VehicleStatDataItemModel::OnStatUpgraded);
}
// Clearing drops the subscription bound to this model, so that a disabled model no longer reacts
// to upgrades.
void VehicleStatDataItemModel::OnDisabled() {
    _gameEvents.Clear();
    ItemModelIChangeable::OnDisabled();
}
// The event type is shared by all stats, so the handler filters by pointer. Only a model holding
// the very object in the event raises upgraded; another item with equal values does not match.
void VehicleStatDataItemModel::OnStatUpgraded(const VehicleStatUpgradeGameEventData& data) {
    auto item = GetItem<VehicleStatDataItem>();
    if (item && data.statDataItem == item) upgraded();
}

std::vector<std::shared_ptr<VehicleDataItem>> VehiclesManagerModel::vehicles() const {
    return Get(GetItem<VehiclesManager>(), [](const VehiclesManager& manager) { return manager.vehicles(); });
}
std::shared_ptr<VehicleDataItem> VehiclesManagerModel::currentVehicle() const {
    return Get(GetItem<VehiclesManager>(), [](const VehiclesManager& manager) { return manager.currentVehicle(); });
}
// Counts the list as the manager gives it: locked bikes are in, and isHidden is not looked at.
int32_t VehiclesManagerModel::totalVehicleCount() const {
    return static_cast<int32_t>(vehicles().size());
}
// The local list is needed: vehicles() returns a new vector per call, so begin and end taken from
// two calls would not belong together. Entries are dereferenced without a test and so must not be
// null. For a list of four with one unlocked the result is 1, while totalVehicleCount is 4.
int32_t VehiclesManagerModel::unlockedVehicleCount() const {
    const auto list = vehicles();
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& v) { return v->isUnlocked; }));
}
// Takes the bike as an argument, in contrast to VehicleDataItemModel::Equip, and uses the manager
// this model holds, not the registry.
void VehiclesManagerModel::EquipVehicle(std::shared_ptr<VehicleDataItem> vehicle) {
    if (auto manager = GetItem<VehiclesManager>()) manager->EquipVehicle(vehicle);
}

// The names are plain text that the compiler does not compare with the methods, so renaming a
// getter leaves its bound name as it is, while changing the text breaks views that use it.
void PlayerVehicleDataModel::Describe(engine::TypeBuilder<PlayerVehicleDataModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("vehicleData", &PlayerVehicleDataModel::vehicleData)
        .Property("parts", &PlayerVehicleDataModel::parts)
        .Property("powerRating", &PlayerVehicleDataModel::powerRating)
        .Property("baseVehicleData", &PlayerVehicleDataModel::baseVehicleData);
}

// Readable values are registered with Property and actions with Method; a new getter is not bound
// until it has a line here.
void VehicleDataItemModel::Describe(engine::TypeBuilder<VehicleDataItemModel>& type) {
    using M = VehicleDataItemModel;
    type.Base<binding::ItemModel>()
        .Property("vehicleDataItem", &M::vehicleDataItem)
        .Property("vehicleData", &M::vehicleData)
        .Property("parts", &M::parts)
        .Property("stats", &M::stats)
        .Property("isUnlocked", &M::isUnlocked)
        .Property("isEquipped", &M::isEquipped)
        .Property("blueprintCount", &M::blueprintCount)
        .Property("blueprintMaxCount", &M::blueprintMaxCount)
        .Property("hasAnyBlueprint", &M::hasAnyBlueprint)
        .Property("noBlueprints", &M::noBlueprints)
        .Property("canUnlock", &M::canUnlock)
        .Property("unlockPrice", &M::unlockPrice)
        .Property("cost", &M::cost)
        .Property("rateIndex", &M::rateIndex)
        .Property("maxRateIndex", &M::maxRateIndex)
        .Property("leftRateIndex", &M::leftRateIndex)
        .Method("Equip", &M::Equip)
        .Method("PurchaseUnlock", &M::PurchaseUnlock);
}

void VehicleDataModel::Describe(engine::TypeBuilder<VehicleDataModel>& type) {
    using M = VehicleDataModel;
    type.Base<binding::ItemModel>()
        .Property("vehicleData", &M::vehicleData)
        .Property("vehicleInfo", &M::vehicleInfo)
        .Property("parts", &M::parts)
        .Property("rating", &M::rating)
        .Property("speed", &M::speed)
        .Property("power", &M::power)
        .Property("jump", &M::jump);
}

void VehicleOverviewManagerModel::Describe(engine::TypeBuilder<VehicleOverviewManagerModel>& type) {
    using M = VehicleOverviewManagerModel;
    type.Base<binding::ItemModel>()
        .Property("manager", &M::manager)
        .Method("SetVehicle", &M::SetVehicle)
        .Method("ClearVehicle", &M::ClearVehicle)
        .Method("RotateVehicle", &M::RotateVehicle)
        .Method("Activate", &M::Activate)
        .Method("Deactivate", &M::Deactivate);
}

void VehiclePartDataItemModel::Describe(engine::TypeBuilder<VehiclePartDataItemModel>& type) {
    using M = VehiclePartDataItemModel;
    type.Base<binding::ItemModel>()
        .Property("partDataItem", &M::partDataItem)
        .Property("partTypeInfo", &M::partTypeInfo)
        .Property("currentLevel", &M::currentLevel)
        .Property("maxLevel", &M::maxLevel)
        .Property("levelsLeft", &M::levelsLeft)
        .Property("hasMaxLevel", &M::hasMaxLevel)
        .Property("upgradePrice", &M::upgradePrice)
        .Method("PurchaseUpgrade", &M::PurchaseUpgrade);
}

// Only values are bound here and no action; buying an upgrade goes through
// VehiclePartDataItemModel.
void VehiclePartDataModel::Describe(engine::TypeBuilder<VehiclePartDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("partData", &VehiclePartDataModel::partData)
        .Property("partType", &VehiclePartDataModel::partType)
        .Property("partInfo", &VehiclePartDataModel::partInfo);
}

// upgraded is bound as an event, which OnStatUpgraded raises, so a view can react to the moment of
// an upgrade and not only to the changed level.
void VehicleStatDataItemModel::Describe(engine::TypeBuilder<VehicleStatDataItemModel>& type) {
    using M = VehicleStatDataItemModel;
    type.Base<binding::ItemModel>()
        .Property("dataItem", &M::dataItem)
        .Property("statInfo", &M::statInfo)
        .Property("statName", &M::statName)
        .Property("currentLevel", &M::currentLevel)
        .Property("maxLevel", &M::maxLevel)
        .Property("isMaxLevel", &M::isMaxLevel)
        .Property("upgradePrice", &M::upgradePrice)
        .Method("PurchaseUpgrade", &M::PurchaseUpgrade)
        .Event("upgraded", &M::upgraded);
}

void VehiclesManagerModel::Describe(engine::TypeBuilder<VehiclesManagerModel>& type) {
    using M = VehiclesManagerModel;
    type.Base<binding::ItemModel>()
        .Property("manager", &M::manager)
        .Property("vehicles", &M::vehicles)
        .Property("currentVehicle", &M::currentVehicle)
        .Property("totalVehicleCount", &M::totalVehicleCount)
        .Property("unlockedVehicleCount", &M::unlockedVehicleCount)
        .Method("EquipVehicle", &M::EquipVehicle);
}

}  // namespace mv8k::meta
