#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/events/game_event_data.h"
#include "meta/inventory/inventory_part_data.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::meta {

// "InventoryItem": one owned part; its part data lives as long as the item.
class VehicleInventoryPartDataItem : public server::DataItem {
public:
    std::shared_ptr<VehicleInventoryPartData> partData;

    void MarkAsChanged() override {
        if (partData) partData->MarkAsChanged();
        DataItem::MarkAsChanged();
    }
};

struct InventoryRarityData : server::IData {
    std::shared_ptr<RarityInfo> rarityInfo;
    int32_t index = 0;
    std::string title;
    bool hasFuse = false;
    int32_t fusePartCount = 0;                      // parts one fusion takes
    std::shared_ptr<server::IPriceData> fusePrice;  // null without fusion
};

// "InventoryRarity".
class InventoryRarityDataItem : public server::DataItem {
public:
    std::shared_ptr<InventoryRarityData> rarityData = std::make_shared<InventoryRarityData>();
};

// "VehicleItemStat": the limits of one stat kind; the id is the stat record's name.
class VehicleInventoryStatDataItem : public server::DataItem {
public:
    int32_t maxValue = 0;
    int32_t extraMaxValue = 0;
};

struct VehicleInventoryEquippedPartData {
    std::string slotId;  // the slot record's name
    int32_t slotIdHash = 0;
    std::string partId;
    int32_t partIdHash = 0;
};

// "VehicleInventoryFeature": the equipment the server keeps, slot by slot.
class VehicleInventoryFeatureDataItem : public server::DataItem {
public:
    std::vector<VehicleInventoryEquippedPartData> equippedItems;
};

// "FuseAction": the part a fusion made and the parts it took.
class FuseActionDataItem : public server::ActionDataItemBase {
public:
    std::shared_ptr<VehicleInventoryPartData> resultPartData;
    std::vector<std::shared_ptr<VehicleInventoryPartData>> inputParts;
};

class VehicleInventoryRewardData : public server::IRewardData {
public:
    std::shared_ptr<VehicleInventoryPartData> partData;
};

// "createItem": a reward of one part.
class VehicleInventoryRewardDataCommandItem final : public IRewardDataCommandItem {
public:
    std::shared_ptr<VehicleInventoryPartData> partData;
    std::shared_ptr<server::IRewardData> GetReward() const override;
};

struct VehiclePartEquipGameEventData : app::IGameEventData {
    std::shared_ptr<VehicleInventoryPartData> partData;  // null on unequip
    bool equipped = false;
};
struct VehiclePartRecycleGameEventData : app::IGameEventData {};
struct VehiclePartUpgradeGameEventData : app::IGameEventData {
    int32_t partId = 0;  // the part's id hash
    int32_t levelBefore = 0;
    int32_t statValueBefore = 0;
    int32_t levelAfter = 0;
    int32_t statValueAfter = 0;
};

class VehicleInventoryPartDataItemSerializer final
    : public server::ITypedDataItemSerializer<VehicleInventoryPartDataItem> {
public:
    void Deserialize(VehicleInventoryPartDataItem& item, const server::DataItemSerializationContext& context) override;

    // Also reads fuse results, "createItem" templates and the parts of other players' bikes.
    static void FillPartMainData(VehicleInventoryPartData& part, const std::shared_ptr<foundation::Hash>& json);
    static void FillPartUpgradeData(VehicleInventoryPartData& part,
                                    const server::DataItemSerializationContext& context);
    static void FillPartRecycleData(VehicleInventoryPartData& part,
                                    const server::DataItemSerializationContext& context);
    // Only a currency price in scrap is the secondary part of an upgrade price.
    static bool IsUpgradeSecondaryPrice(const server::IPriceData& price);
};
class InventoryRarityDataItemSerializer final : public server::ITypedDataItemSerializer<InventoryRarityDataItem> {
public:
    void Deserialize(InventoryRarityDataItem& item, const server::DataItemSerializationContext& context) override;
};
class VehicleInventoryStatDataItemSerializer final
    : public server::ITypedDataItemSerializer<VehicleInventoryStatDataItem> {
public:
    void Deserialize(VehicleInventoryStatDataItem& item, const server::DataItemSerializationContext& context) override;
};
class VehicleInventoryFeatureDataItemSerializer final
    : public server::ITypedDataItemSerializer<VehicleInventoryFeatureDataItem> {
public:
    void Deserialize(VehicleInventoryFeatureDataItem& item,
                     const server::DataItemSerializationContext& context) override;
    static VehicleInventoryEquippedPartData CreateEquippedItemData(std::string slotId, std::string partId);
};
class FuseActionDataItemSerializer final : public server::ITypedDataItemSerializer<FuseActionDataItem> {
public:
    void Deserialize(FuseActionDataItem& item, const server::DataItemSerializationContext& context) override;
};
class VehicleInventoryRewardDataCommandItemSerializer final
    : public server::ITypedDataCommandItemSerializer<VehicleInventoryRewardDataCommandItem> {
public:
    void Deserialize(VehicleInventoryRewardDataCommandItem& item,
                     const server::DataCommandItemSerializationContext& context) override;
};

namespace VehicleInventoryUtils {
// A part without rarity takes the lowest-index rarity of the database (the first of equals).
void CheckPart(VehicleInventoryPartData& part);
}  // namespace VehicleInventoryUtils

}  // namespace mv8k::meta
