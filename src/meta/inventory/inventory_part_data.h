#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/change/changeable.h"
#include "meta/core/rarity_info.h"
#include "meta/prices/price_spend.h"
#include "meta/rewards/reward_data.h"
#include "server/data/commands/price_data.h"
#include "vehicles/data/vehicle_records.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class VehicleLogoInfo;

struct VehicleInventoryPartStatData : server::IData {
    std::shared_ptr<vehicles::VehicleStatInfo> statInfo;
    int32_t statValue = 0;

    static void Describe(engine::TypeBuilder<VehicleInventoryPartStatData>& type);
};

// One part, owned or not: inventory items, previews, fuse inputs and results, rewards, other players' bikes.
class VehicleInventoryPartData : public foundation::IChangeable, public server::IData {
public:
    std::string id;          // the item id of an owned part; empty otherwise
    int32_t partIdHash = 0;  // the id's stable hash, 0 for none; stored in the new-item marks
    std::shared_ptr<RarityInfo> rarityInfo;
    std::shared_ptr<vehicles::VehiclePartTypeInfo> partTypeInfo;
    std::shared_ptr<vehicles::VehiclePartInfo> partInfo;
    std::shared_ptr<VehicleLogoInfo> logoInfo;
    int32_t level = 0;  // zero-based; screens show level + 1
    std::shared_ptr<VehicleInventoryPartStatData> mainStat = std::make_shared<VehicleInventoryPartStatData>();
    std::vector<std::shared_ptr<VehicleInventoryPartStatData>> additionalStats;
    int32_t maxLevel = 0;
    bool hasUpgrade = false;
    std::shared_ptr<MultiPriceData> upgradePrice;  // null without an upgrade command
    int32_t upgradeMainStatValue = 0;
    RewardList recycleRewards;

    void MarkAsChanged() override {
        if (!changed.empty()) changed();
    }
    void Clear();

    static void Describe(engine::TypeBuilder<VehicleInventoryPartData>& type);
};

}  // namespace mv8k::meta
