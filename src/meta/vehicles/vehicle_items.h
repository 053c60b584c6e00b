#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/events/game_event_data.h"
#include "meta/core/ui_map_utils.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"
#include "vehicles/data/vehicle_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// A maker's logo shown on parts; a record without fields of its own.
class VehicleLogoInfo : public app::DBItem {
public:
    static void Describe(engine::TypeBuilder<VehicleLogoInfo>& type);
};

class VehiclesUIMap : public app::DBItem {
public:
    app::DBItemReference _vehiclesScreenReference;
    static void Describe(engine::TypeBuilder<VehiclesUIMap>& type);
};

class VehicleDataItem;

// "VehiclePart": an upgradeable part of a bike.
class VehiclePartDataItem : public server::DataItem {
public:
    std::weak_ptr<VehicleDataItem> vehicleDataItem;  // its bike, linked back weakly
    std::shared_ptr<vehicles::VehiclePartTypeInfo> partTypeInfo;
    std::shared_ptr<vehicles::VehiclePartInfo> partInfo;
    vehicles::VehicleStatContainer statContainer;  // only speed, power and jump are read
    int32_t level = 0;
    int32_t maxLevel = 0;
    std::shared_ptr<server::DataCommand> upgradeCommand;
    std::shared_ptr<server::IPriceData> upgradePrice;
};

// "VehicleStat": a stat upgrade of a bike.
class VehicleStatDataItem : public server::DataItem {
public:
    std::weak_ptr<VehicleDataItem> vehicleDataItem;  // its bike, linked back weakly
    std::shared_ptr<vehicles::VehicleStatInfo> statInfo;
    float value = 0;
    int32_t level = 0;
    int32_t maxLevel = 0;
    std::shared_ptr<server::DataCommand> upgradeCommand;
    std::shared_ptr<server::IPriceData> upgradePrice;
};

// "Vehicle": one bike of the player's list.
class VehicleDataItem : public server::DataItem {
public:
    std::shared_ptr<vehicles::VehicleInfo> vehicleInfo;
    bool isUnlocked = false;
    bool isHidden = false;
    int32_t cost = 0;
    int32_t rateIndex = 0;
    int32_t maxRateIndex = 0;
    std::vector<std::shared_ptr<VehicleStatDataItem>> stats;
    std::shared_ptr<server::DataCommand> unlockCommand;
    std::shared_ptr<server::IPriceData> unlockPrice;
    std::vector<std::shared_ptr<VehiclePartDataItem>> parts;  // filled by no reader
    int32_t blueprintCount = 0;
    int32_t blueprintMaxCount = 0;
    bool isEquipped = false;
    std::shared_ptr<vehicles::VehicleData> vehicleData = std::make_shared<vehicles::VehicleData>();

    // Rebuilds `vehicleData` from the model, the parts and the stat upgrades.
    void Refresh();
};

// "VehicleFeature": the selected bike.
class VehiclesFeatureDataItem : public server::DataItem {
public:
    std::string equippedVehicle;
};

// "OpenVehiclesScreenAction": opens the garage.
class OpenVehiclesScreenActionDataItem : public server::ActionDataItemBase {};

struct VehicleStatUpgradeGameEventData : app::IGameEventData {
    std::shared_ptr<VehicleStatDataItem> statDataItem;
};

class VehicleDataItemSerializer final : public server::ITypedDataItemSerializer<VehicleDataItem> {
public:
    void Deserialize(VehicleDataItem& item, const server::DataItemSerializationContext& context) override;
};
class VehiclePartDataItemSerializer final : public server::ITypedDataItemSerializer<VehiclePartDataItem> {
public:
    void Deserialize(VehiclePartDataItem& item, const server::DataItemSerializationContext& context) override;
};
class VehicleStatDataItemSerializer final : public server::ITypedDataItemSerializer<VehicleStatDataItem> {
public:
    void Deserialize(VehicleStatDataItem& item, const server::DataItemSerializationContext& context) override;
};
class VehiclesFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<VehiclesFeatureDataItem> {
public:
    void Deserialize(VehiclesFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::meta
