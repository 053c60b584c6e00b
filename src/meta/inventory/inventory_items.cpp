/*
 * Turns server JSON for owned parts, rarities, stat limits, equipment, fusions and part rewards
 * into the objects the inventory works with. FillPartMainData is the shared step: owned parts,
 * fusion results and inputs, and reward templates all pass through it. Only an owned part then
 * also gets its upgrade price, recycle rewards and ids. Owned parts and rarities are refilled in
 * place, so every field has to be set again on each read, or a value from the previous state would
 * linger.
 */
#include "meta/inventory/inventory_items.h"

#include <algorithm>

#include "app/db/db_list.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/currencies/currency_records.h"
#include "meta/prices/price_utils.h"
#include "meta/rewards/reward_utils.h"
#include "meta/vehicles/vehicle_items.h"
#include "meta/vehicles/vehicle_record_lookup.h"
#include "server/data/commands/data_command_utils.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

namespace {

// An empty name yields null without asking the database; CheckPart looks for that null to pick a
// fallback.
std::shared_ptr<RarityInfo> FindRarity(const std::string& name) {
    return name.empty() ? nullptr : app::DBList::GetItem<RarityInfo>(name);
}

std::shared_ptr<server::CurrencyRewardData> CurrencyReward(const std::shared_ptr<CurrencyInfo>& currency,
                                                           int32_t count) {
    auto reward = std::make_shared<server::CurrencyRewardData>();
    reward->currencyInfo = currency;
    reward->count = count;
    return reward;
}

// The first CurrencyMap of the database counts. Without one the result is null, which both callers
// test for.
std::shared_ptr<CurrencyMap> InventoryCurrencies() {
    const auto& maps = app::DBList::GetItems<CurrencyMap>();
    return maps.empty() ? nullptr : maps.front();
}

}  // namespace

// mainStat gets a new object instead of being reset, so it is not null afterwards and a holder of
// the former stat keeps its values. Fields left alone here, such as maxLevel, hasUpgrade, the
// upgrade price and the recycle rewards, are overwritten by the steps Deserialize runs next.
void VehicleInventoryPartData::Clear() {
    id.clear();
    rarityInfo = nullptr;
    partTypeInfo = nullptr;
    partInfo = nullptr;
    logoInfo = nullptr;
    level = 0;
    mainStat = std::make_shared<VehicleInventoryPartStatData>();
    additionalStats.clear();
}

// Each call makes a new reward, but all of them share the command's part data, so a change to that
// part shows in every reward.
std::shared_ptr<server::IRewardData> VehicleInventoryRewardDataCommandItem::GetReward() const {
    auto reward = std::make_shared<VehicleInventoryRewardData>();
    reward->partData = partData;
    return reward;
}

// Leaves id, partIdHash, upgrade price and recycle rewards to the caller. The rarity may be null
// afterwards, because CheckPart is a separate step.
void VehicleInventoryPartDataItemSerializer::FillPartMainData(VehicleInventoryPartData& part,
                                                              const std::shared_ptr<foundation::Hash>& json) {
    part.rarityInfo = FindRarity(Json::GetString(json, "rarity"));
    part.partTypeInfo = VehicleRecordLookup::Find<vehicles::VehiclePartTypeInfo>(Json::GetString(json, "itemType"));
    part.partInfo = VehicleRecordLookup::Find<vehicles::VehiclePartInfo>(Json::GetString(json, "info"));
    const std::string logo = Json::GetString(json, "logo");
    part.logoInfo = logo.empty() ? nullptr : app::DBList::GetItem<VehicleLogoInfo>(logo);
    part.level = Json::GetInt32(json, "level");
    part.maxLevel = Json::GetInt32(json, "maxLevel");
    // Derived, not read: level 4 of 5 can be upgraded, level 5 of 5 cannot.
    part.hasUpgrade = part.level < part.maxLevel;
    auto mainStat = std::make_shared<VehicleInventoryPartStatData>();
    mainStat->statInfo = VehicleRecordLookup::Find<vehicles::VehicleStatInfo>(Json::GetString(json, "mainStat"));
    mainStat->statValue = Json::GetInt32(json, "progression");
    part.mainStat = std::move(mainStat);
    // Makes a repeated fill replace the extra stats instead of adding to them, even if the caller
    // did not run Clear.
    part.additionalStats.clear();
    for (const auto& stat : Json::GetChildren(json, "stats")) {
        if (!stat) continue;  // an element that is no object
        auto entry = std::make_shared<VehicleInventoryPartStatData>();
        entry->statInfo = VehicleRecordLookup::Find<vehicles::VehicleStatInfo>(Json::GetString(stat, "stat"));
        entry->statValue = Json::GetInt32(stat, "value");
        part.additionalStats.push_back(std::move(entry));
    }
}

bool VehicleInventoryPartDataItemSerializer::IsUpgradeSecondaryPrice(const server::IPriceData& price) {
    auto* currency = dynamic_cast<const server::CurrencyPriceData*>(&price);
    if (!currency) return false;
    auto map = InventoryCurrencies();
    auto scrap = map ? map->scrapCurrencyInfo() : nullptr;
    // Compares the identity of the currency record, not its name. The scrap pointer is converted
    // to the interface type first, since a base class can sit at another address than the object
    // itself. Without a scrap record no price counts as secondary.
    return scrap && currency->currencyInfo.get() == static_cast<const server::ICurrencyInfo*>(scrap.get());
}

// The "upgrade" command decides, not hasUpgrade, which depends on the levels alone. Without a
// command both fields are reset, so the price of an earlier level does not stay on the reused
// part.
void VehicleInventoryPartDataItemSerializer::FillPartUpgradeData(VehicleInventoryPartData& part,
                                                                 const server::DataItemSerializationContext& context) {
    auto command = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "upgrade");
    if (!command) {
        part.upgradePrice = nullptr;
        part.upgradeMainStatValue = 0;
        return;
    }
    part.upgradePrice = std::make_shared<MultiPriceData>(
        PriceUtils::FindMultiPriceInCommand(command.get(), &IsUpgradeSecondaryPrice, true));
    part.upgradeMainStatValue = Json::GetInt32(context.json, "progressionNext");
}

// A "sell" command wins: its rewards are then the whole list and the two plain amounts are not
// read. Without it, 50 coins and 0 scraps give a single reward of 50 in the soft currency, as
// amounts of zero or less add nothing.
void VehicleInventoryPartDataItemSerializer::FillPartRecycleData(VehicleInventoryPartData& part,
                                                                 const server::DataItemSerializationContext& context) {
    part.recycleRewards.clear();
    if (auto command = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "sell")) {
        RewardUtils::GetRewardsFromCommand(command.get(), part.recycleRewards);
        return;
    }
    auto map = InventoryCurrencies();
    const int32_t coins = Json::GetInt32(context.json, "sellRewardCoins");
    const int32_t scraps = Json::GetInt32(context.json, "sellRewardScraps");
    if (coins > 0 && map) part.recycleRewards.push_back(CurrencyReward(map->softCurrencyInfo(), coins));
    if (scraps > 0 && map) part.recycleRewards.push_back(CurrencyReward(map->scrapCurrencyInfo(), scraps));
}

// The part object is made once and refilled afterwards, so whoever holds the pointer sees the new
// level and stats. Clear has to run before the fill steps, and CheckPart after them, because the
// main data may leave the rarity null.
void VehicleInventoryPartDataItemSerializer::Deserialize(VehicleInventoryPartDataItem& item,
                                                         const server::DataItemSerializationContext& context) {
    if (!item.partData) item.partData = std::make_shared<VehicleInventoryPartData>();
    auto& part = *item.partData;
    part.Clear();
    FillPartMainData(part, context.json);
    FillPartUpgradeData(part, context);
    FillPartRecycleData(part, context);
    // Both ids come from the data item, not from the part's JSON; Clear has just emptied the id.
    part.id = item.id();
    part.partIdHash = item.idHash();
    VehicleInventoryUtils::CheckPart(part);
}

void VehicleInventoryUtils::CheckPart(VehicleInventoryPartData& part) {
    if (part.rarityInfo) return;
    // Stays null when the database holds no rarities, so code that reads rarityInfo still has to
    // allow for null.
    std::shared_ptr<RarityInfo> lowest;
    for (const auto& rarity : app::DBList::GetItems<RarityInfo>())
        if (!lowest || rarity->index < lowest->index) lowest = rarity;
    part.rarityInfo = lowest;
}

// Refills the item's existing data object when there is one, so pointers handed out earlier follow
// the update.
void InventoryRarityDataItemSerializer::Deserialize(InventoryRarityDataItem& item,
                                                    const server::DataItemSerializationContext& context) {
    auto data = item.rarityData ? item.rarityData : std::make_shared<InventoryRarityData>();
    data->rarityInfo = FindRarity(Json::GetString(context.json, "key"));
    data->index = Json::GetInt32(context.json, "index");
    data->title = Json::GetString(context.json, "title");
    data->hasFuse = Json::GetBool(context.json, "hasFuse");
    // Both branches set count and price, because the object is reused: a rarity that no longer has
    // fusion must not keep its old values.
    if (data->hasFuse) {
        data->fusePartCount = Json::GetInt32(context.json, "fusionCount");
        // Without a "fusionPrices" command the fusion is free; null is kept for rarities that have
        // no fusion.
        data->fusePrice = server::FreePriceData::instance();
        if (auto command = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "fusionPrices"))
            data->fusePrice = PriceUtils::FindPriceInCommand(command.get(), true);
    } else {
        data->fusePartCount = 0;
        data->fusePrice = nullptr;
    }
    item.rarityData = std::move(data);
}

void VehicleInventoryStatDataItemSerializer::Deserialize(VehicleInventoryStatDataItem& item,
                                                         const server::DataItemSerializationContext& context) {
    item.maxValue = Json::GetInt32(context.json, "max");
    item.extraMaxValue = Json::GetInt32(context.json, "extraMax");
}

VehicleInventoryEquippedPartData VehicleInventoryFeatureDataItemSerializer::CreateEquippedItemData(std::string slotId,
                                                                                                   std::string partId) {
    VehicleInventoryEquippedPartData data;
    // The hashes must be taken before the strings are moved away below. Slot entries hash their
    // names with the same function, which lets SetEquippedParts match them by number.
    data.slotIdHash = server::CommonMetaUtils::GetStringHashCode(slotId);
    data.partIdHash = server::CommonMetaUtils::GetStringHashCode(partId);
    data.slotId = std::move(slotId);
    data.partId = std::move(partId);
    return data;
}

// Each pair in "used" is a slot name and a part id: slot "a" with value 17 becomes slotId "a" and
// partId "17". The list is emptied before the null test, so JSON without "used" means nothing is
// equipped.
void VehicleInventoryFeatureDataItemSerializer::Deserialize(VehicleInventoryFeatureDataItem& item,
                                                            const server::DataItemSerializationContext& context) {
    item.equippedItems.clear();
    auto used = Json::GetChild(context.json, "used");
    if (!used) return;
    for (const auto& [slot, value] : *used) item.equippedItems.push_back(CreateEquippedItemData(slot, value.ToText()));
}

// The parts of a fusion are new objects with main data only, not the inventory's own. They carry
// no id, and their rarity may be null since CheckPart is not run on them.
void FuseActionDataItemSerializer::Deserialize(FuseActionDataItem& item,
                                               const server::DataItemSerializationContext& context) {
    server::ReadActionDataItemBase(item, context.json);
    item.resultPartData = std::make_shared<VehicleInventoryPartData>();
    auto result = Json::GetChild(context.json, "newItem");
    // A missing "newItem" is read as an empty object, so resultPartData itself is not null.
    VehicleInventoryPartDataItemSerializer::FillPartMainData(*item.resultPartData,
                                                             result ? result : std::make_shared<foundation::Hash>());
    item.inputParts.clear();
    for (const auto& input : Json::GetChildren(context.json, "items")) {
        auto part = std::make_shared<VehicleInventoryPartData>();
        VehicleInventoryPartDataItemSerializer::FillPartMainData(*part, input);
        item.inputParts.push_back(std::move(part));
    }
}

// The part is a description of what will be granted, not an owned one, so it has no id. It is
// completed, fallback rarity included, before the item takes it.
void VehicleInventoryRewardDataCommandItemSerializer::Deserialize(
    VehicleInventoryRewardDataCommandItem& item, const server::DataCommandItemSerializationContext& context) {
    auto part = std::make_shared<VehicleInventoryPartData>();
    auto json = Json::GetChild(context.json, "template");
    VehicleInventoryPartDataItemSerializer::FillPartMainData(*part, json ? json : std::make_shared<foundation::Hash>());
    VehicleInventoryUtils::CheckPart(*part);
    item.partData = std::move(part);
}

void VehicleInventoryPartStatData::Describe(engine::TypeBuilder<VehicleInventoryPartStatData>& type) {
    type.Field("statValue", &VehicleInventoryPartStatData::statValue);
}

void VehicleInventoryPartData::Describe(engine::TypeBuilder<VehicleInventoryPartData>& type) {
    type.Base<foundation::IChangeable>()
        .Field("id", &VehicleInventoryPartData::id)
        .Field("partIdHash", &VehicleInventoryPartData::partIdHash)
        .Field("level", &VehicleInventoryPartData::level)
        .Field("maxLevel", &VehicleInventoryPartData::maxLevel)
        .Field("hasUpgrade", &VehicleInventoryPartData::hasUpgrade);
}

}  // namespace mv8k::meta
