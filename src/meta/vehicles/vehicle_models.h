/*
 * Binds the vehicle data to the screens: each model wraps one item, which its inline getter
 * fetches through GetItem, and exposes values worked out from that item. Models of player state,
 * such as an owned bike, a part or a stat, derive from ItemModelIChangeable, while those over the
 * plain vehicles:: records use the simpler ItemModel. Getters return further items, such as a
 * bike's parts, which have wrappers of their own here. The small inline tests are built on the
 * level and count getters, so they hold no copy that could go stale.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/events/game_event_data.h"
#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "meta/vehicles/vehicle_items.h"
#include "meta/vehicles/vehicles_manager.h"

namespace mv8k::meta {

// A forward declaration is enough because the type is only named inside a shared_ptr here; code
// that reads the parts needs the full definition.
class VehicleInventoryPartData;

class PlayerVehicleDataModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<PlayerVehicleData> vehicleData() const { return GetItem<PlayerVehicleData>(); }
    std::vector<std::shared_ptr<VehicleInventoryPartData>> parts() const;
    int32_t powerRating() const;
    std::shared_ptr<vehicles::VehicleData> baseVehicleData() const;
    static void Describe(engine::TypeBuilder<PlayerVehicleDataModel>& type);
};

// The wrapped item is the player's own VehicleDataItem; vehicleData() leads from it to the
// VehicleData record, so the two getters return different types.
class VehicleDataItemModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleDataItem> vehicleDataItem() const { return GetItem<VehicleDataItem>(); }
    std::shared_ptr<vehicles::VehicleData> vehicleData() const;
    std::vector<std::shared_ptr<VehiclePartDataItem>> parts() const;
    std::vector<std::shared_ptr<VehicleStatDataItem>> stats() const;
    bool isUnlocked() const;
    bool isEquipped() const;
    int32_t blueprintCount() const;
    int32_t blueprintMaxCount() const;
    bool hasAnyBlueprint() const { return blueprintCount() > 0; }
    // Exact opposite of hasAnyBlueprint(), so one of the two is true for any count: 0 gives true
    // here and 1 gives false.
    bool noBlueprints() const { return blueprintCount() <= 0; }
    bool canUnlock() const;
    std::shared_ptr<server::IPriceData> unlockPrice() const;
    int32_t cost() const;
    int32_t rateIndex() const;
    int32_t maxRateIndex() const;
    // Steps still open on the rating scale: index 2 of 5 leaves 3. The difference is not clamped,
    // so it relies on rateIndex() staying at or below maxRateIndex().
    int32_t leftRateIndex() const { return maxRateIndex() - rateIndex(); }
    void Equip();
    void PurchaseUnlock();
    static void Describe(engine::TypeBuilder<VehicleDataItemModel>& type);
};

class VehicleDataModel : public binding::ItemModel {
public:
    std::shared_ptr<vehicles::VehicleData> vehicleData() const { return GetItem<vehicles::VehicleData>(); }
    std::shared_ptr<vehicles::VehicleInfo> vehicleInfo() const;
    std::vector<std::shared_ptr<vehicles::VehiclePartData>> parts() const;
    int32_t rating() const;
    float speed() const;
    float power() const;
    float jump() const;
    static void Describe(engine::TypeBuilder<VehicleDataModel>& type);
};

// Front for VehicleOverviewManager, which owns the inspected bike, the angle and the active flag;
// the model declares no state of its own.
class VehicleOverviewManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleOverviewManager> manager() const { return GetItem<VehicleOverviewManager>(); }
    void SetVehicle(std::shared_ptr<vehicles::VehicleData> data);
    void ClearVehicle();
    // The argument is a change in degrees, not a target angle; the manager's own RotateVehicle
    // adds it to the current angle and stops at its maxRotation.
    void RotateVehicle(float delta);
    void Activate();
    void Deactivate();
    static void Describe(engine::TypeBuilder<VehicleOverviewManagerModel>& type);
};

class VehiclePartDataItemModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehiclePartDataItem> partDataItem() const { return GetItem<VehiclePartDataItem>(); }
    std::shared_ptr<vehicles::VehiclePartTypeInfo> partTypeInfo() const;
    int32_t currentLevel() const;
    int32_t maxLevel() const;
    // Level 3 of 5 leaves 2, and a part at its top level leaves 0.
    int32_t levelsLeft() const { return maxLevel() - currentLevel(); }
    // Compared with >= rather than ==, so a level past the maximum still counts as full.
    bool hasMaxLevel() const { return currentLevel() >= maxLevel(); }
    std::shared_ptr<server::IPriceData> upgradePrice() const;
    void PurchaseUpgrade();
    static void Describe(engine::TypeBuilder<VehiclePartDataItemModel>& type);
};

class VehiclePartDataModel : public binding::ItemModel {
public:
    std::shared_ptr<vehicles::VehiclePartData> partData() const { return GetItem<vehicles::VehiclePartData>(); }
    std::shared_ptr<vehicles::VehiclePartTypeInfo> partType() const;
    std::shared_ptr<vehicles::VehiclePartInfo> partInfo() const;
    static void Describe(engine::TypeBuilder<VehiclePartDataModel>& type);
};

// Raises `upgraded` when its own stat item was upgraded, while enabled.
class VehicleStatDataItemModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehicleStatDataItem> dataItem() const { return GetItem<VehicleStatDataItem>(); }
    std::shared_ptr<vehicles::VehicleStatInfo> statInfo() const;
    std::string statName() const;
    int32_t currentLevel() const;
    int32_t maxLevel() const;
    bool isMaxLevel() const { return currentLevel() >= maxLevel(); }
    std::shared_ptr<server::IPriceData> upgradePrice() const;
    void PurchaseUpgrade();

    engine::Event<> upgraded;

    static void Describe(engine::TypeBuilder<VehicleStatDataItemModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The game event reports the upgrade of any stat of any bike, so the item in `data` has to be
    // matched with dataItem() before `upgraded` is raised.
    void OnStatUpgraded(const VehicleStatUpgradeGameEventData& data);
    // Keeps the game event subscription between OnEnabled and OnDisabled.
    engine::Subscriptions _gameEvents;
};

class VehiclesManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<VehiclesManager> manager() const { return GetItem<VehiclesManager>(); }
    std::vector<std::shared_ptr<VehicleDataItem>> vehicles() const;
    std::shared_ptr<VehicleDataItem> currentVehicle() const;
    int32_t totalVehicleCount() const;
    int32_t unlockedVehicleCount() const;
    // Takes the item itself; the manager ignores null, a locked bike and the one already equipped.
    void EquipVehicle(std::shared_ptr<VehicleDataItem> vehicle);
    static void Describe(engine::TypeBuilder<VehiclesManagerModel>& type);
};

}  // namespace mv8k::meta
