/*
 * Upgrades, recycles, fuses and equips a player's parts, which are stored items naming a rarity
 * and a level. PartRules holds the numbers of each rarity, and its Render recomputes what a part
 * shows from them, so it has to run after a change of rarity or level. The commands share the
 * inventory feature item, which maps slots to equipped part keys and numbers fused parts. A
 * command checks its parts first, then charges or grants, and only then writes parts through the
 * transaction; a returned text is a refusal, nullopt is success.
 */
#include "localserver/handlers/inventory_handler.h"

#include <algorithm>
#include <set>

#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/wallet.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// A list of 64 passes and one of 65 is refused. A rarity's fusionCount has to stay within this
// limit, or its fusion could not be requested.
constexpr std::size_t maxListedParts = 64;  // per command

// The type check keeps a command from treating another item of the same bucket, such as the
// inventory feature, as a part when its key is sent.
std::optional<Item> FindPart(CommandContext& context, const std::string& key) {
    std::optional<Item> item = context.transaction.Get(context.player, metaBucket, key);
    if (!item || item->type != "InventoryItem") return std::nullopt;
    return item;
}

// Returns a reference into `feature`, so writes through it change that item, which must outlive
// it. A missing or non-object "used" is first replaced by an empty object, so callers can iterate
// at once.
nlohmann::json& Used(Item& feature) {
    if (!feature.fields["used"].is_object()) feature.fields["used"] = nlohmann::json::object();
    return feature.fields["used"];
}

// Compares exactly, so `key` has to be the stored key of the part and not the spelling the client
// sent.
bool IsEquipped(Item& feature, const std::string& key) {
    for (const auto& [slot, part] : Used(feature).items())
        if (part.is_string() && part.get<std::string>() == key) return true;
    return false;
}

// The distinct owned parts named by "items"; a refusal text when the list is not such a list. Parts are told
// apart by their stored keys, since a key matches whatever its letter case.
std::optional<std::string> ListedParts(CommandContext& context, std::vector<Item>& parts) {
    const auto items = context.input.find("items");
    if (items == context.input.end() || !items->is_array() || items->empty()) return "Please choose parts.";
    if (items->size() > maxListedParts) return "Too many parts at once.";
    std::set<std::string> seen;
    for (const auto& key : *items) {
        if (!key.is_string()) return "These parts cannot be used.";
        std::optional<Item> part = FindPart(context, key.get<std::string>());
        if (!part) return "You do not own this part.";
        // A part listed twice would otherwise be rewarded twice by a recycling or fill two places
        // of a fusion.
        if (!seen.insert(part->key).second) return "These parts cannot be used.";
        parts.push_back(std::move(*part));
    }
    return std::nullopt;
}

int32_t PartLevel(const nlohmann::json& part) {
    return part.value("level", 0);
}

// The price of going from `level` to the next one. With upgradeCoins 100 and upgradeScrap 5,
// leaving level 0 costs 100 coins and 0 scrap, and leaving level 2 costs 300 coins and 10 scrap.
Amounts UpgradePrice(const PartRarity& rarity, int32_t level) {
    return {{"Coins", rarity.upgradeCoins * (level + 1)}, {"Scrap", rarity.upgradeScrap * level}};
}

}  // namespace

// Copies only the listed fields that are present; upgrade prices and sell rewards stay behind.
// FuseParts also starts its new part from this copy.
nlohmann::json PartMainFields(const nlohmann::json& part) {
    nlohmann::json fields = nlohmann::json::object();
    for (const char* key :
         {"rarity", "itemType", "info", "logo", "level", "maxLevel", "mainStat", "progression", "stats"})
        if (part.contains(key)) fields[key] = part[key];
    return fields;
}

// The result is a copy, and a new one is not stored yet: changes last only once the caller Puts
// it.
Item InventoryFeature(CommandContext& context) {
    std::optional<Item> item = context.transaction.Get(context.player, metaBucket, inventoryFeatureKey);
    if (item && item->type == inventoryFeatureKey) return *item;
    return Item{metaBucket, inventoryFeatureKey, inventoryFeatureKey, {{"used", nlohmann::json::object()}}};
}

// The pointer leads into `rarities` and holds only while that vector is unchanged. Null means an
// unknown key, which the commands turn into a refusal.
const PartRarity* PartRules::Find(const std::string& key) const {
    for (const auto& rarity : rarities)
        if (rarity.key == key) return &rarity;
    return nullptr;
}

// Relies on the ascending order made by Load: the first higher index is then the nearest. With
// indices 1, 3 and 7, the one after 1 is 3, so gaps do no harm.
const PartRarity* PartRules::Next(const PartRarity& rarity) const {
    for (const auto& candidate : rarities)
        if (candidate.index > rarity.index) return &candidate;
    return nullptr;
}

// With baseStat 50, statStep 10 and maxLevel 3, a part at level 2 gets progression 70 and
// progressionNext 80. At level 3 it gets progression 80 and neither a next value nor an upgrade
// price. A part of unknown rarity stays as it is.
void PartRules::Render(nlohmann::json& part) const {
    const PartRarity* rarity = Find(part.value("rarity", ""));
    if (!rarity) return;
    // A stored level above the rarity's limit is lowered to it and written back. maxLevel must not
    // be negative, since std::clamp needs ordered bounds.
    const int32_t level = std::clamp(PartLevel(part), 0, rarity->maxLevel);
    part["level"] = level;
    part["maxLevel"] = rarity->maxLevel;
    part["progression"] = rarity->baseStat + rarity->statStep * level;
    // Both go first, so that a part that has just reached its highest level does not keep the
    // price and preview of the level before.
    part.erase("upgrade");
    part.erase("progressionNext");
    if (level < rarity->maxLevel) {
        part["upgrade"] = {{"items", PriceItems(UpgradePrice(*rarity, level))}};
        part["progressionNext"] = rarity->baseStat + rarity->statStep * (level + 1);
    }
    part["sellRewardCoins"] = rarity->recycleCoins;
    part["sellRewardScraps"] = rarity->recycleScrap;
}

void PartRules::RenderRarity(const std::string& key, nlohmann::json& fields) const {
    const PartRarity* rarity = Find(key);
    if (!rarity) return;
    fields["index"] = rarity->index;
    fields["hasFuse"] = rarity->fusionCount > 0;
    // Cleared before the early return, so a rarity without fusion keeps no count or price from
    // earlier content.
    fields.erase("fusionCount");
    fields.erase("fusionPrices");
    if (rarity->fusionCount <= 0) return;
    fields["fusionCount"] = rarity->fusionCount;
    fields["fusionPrices"] = {{"items", PriceItems({{"Coins", rarity->fusionCoins}})}};
}

// Only "key" is required of a rarity; a missing number reads as 0, which for fusionCount means no
// fusion. A value that does not convert throws, and the whole load then fails with the reason in
// `error`.
std::optional<PartRules> PartRules::Load(const std::filesystem::path& content, std::string& error) {
    try {
        PartRules rules;
        for (const auto& node : YAML::LoadFile((content / "garage.yaml").string())["rarities"]) {
            PartRarity rarity;
            rarity.key = node["key"].as<std::string>();
            rarity.index = node["index"].as<int32_t>(0);
            rarity.maxLevel = node["maxLevel"].as<int32_t>(0);
            rarity.baseStat = node["baseStat"].as<int64_t>(0);
            rarity.statStep = node["statStep"].as<int64_t>(0);
            rarity.upgradeCoins = node["upgradeCoins"].as<int64_t>(0);
            rarity.upgradeScrap = node["upgradeScrap"].as<int64_t>(0);
            rarity.recycleCoins = node["recycleCoins"].as<int64_t>(0);
            rarity.recycleScrap = node["recycleScrap"].as<int64_t>(0);
            rarity.fusionCount = node["fusionCount"].as<int32_t>(0);
            rarity.fusionCoins = node["fusionCoins"].as<int64_t>(0);
            rules.rarities.push_back(std::move(rarity));
        }
        // Next depends on this order. Rarities with equal indices keep their order in the file.
        std::stable_sort(rules.rarities.begin(), rules.rarities.end(),
                         [](const auto& a, const auto& b) { return a.index < b.index; });
        return rules;
    } catch (const std::exception& e) {
        error = "garage.yaml: " + std::string(e.what());
        return std::nullopt;
    }
}

Refusal UpgradePart(CommandContext& context, const PartRules& rules) {
    std::optional<Item> part = FindPart(context, std::string(context.item));
    if (!part) return "You do not own this part.";
    const PartRarity* rarity = rules.Find(part->fields.value("rarity", ""));
    if (!rarity) return "This part cannot be upgraded.";
    const int32_t level = PartLevel(part->fields);
    if (level >= rarity->maxLevel) return "This part is at its highest level.";
    // Priced by the level the part has now, before the raise. A refused charge returns before the
    // part is touched.
    if (Refusal refused = Charge(context, UpgradePrice(*rarity, level))) return refused;
    part->fields["level"] = level + 1;
    // Brings the main stat, the next price and the preview in line with the new level before the
    // part is stored.
    rules.Render(part->fields);
    context.transaction.Put(context.player, std::move(*part));
    return std::nullopt;
}

// The first loop checks every part and adds up the rewards before anything is granted or deleted,
// so one equipped part refuses the whole list. Two parts worth 50 coins each give a single grant
// of 100.
Refusal RecycleParts(CommandContext& context, const PartRules& rules) {
    std::vector<Item> parts;
    if (auto refused = ListedParts(context, parts)) return refused;
    Item feature = InventoryFeature(context);
    Amounts rewards;
    for (const auto& part : parts) {
        if (IsEquipped(feature, part.key)) return "An equipped part cannot be recycled.";
        const PartRarity* rarity = rules.Find(part.fields.value("rarity", ""));
        if (!rarity) return "This part cannot be recycled.";
        rewards["Coins"] += rarity->recycleCoins;
        rewards["Scrap"] += rarity->recycleScrap;
    }
    if (Refusal refused = Grant(context, rewards)) return refused;
    for (const auto& part : parts) context.transaction.Delete(context.player, metaBucket, part.key);
    return std::nullopt;
}

// The result takes the looks of the first part, the next rarity and the highest input level,
// capped by that rarity. Inputs at levels 1, 4 and 2 with a next maxLevel of 3 give a part at
// level 3.
Refusal FuseParts(CommandContext& context, const PartRules& rules) {
    std::vector<Item> parts;
    if (auto refused = ListedParts(context, parts)) return refused;
    // Refers into `parts`, which must therefore keep its elements until the result has been built.
    const nlohmann::json& first = parts.front().fields;
    const PartRarity* rarity = rules.Find(first.value("rarity", ""));
    if (!rarity || rarity->fusionCount <= 0) return "These parts cannot be fused.";
    const PartRarity* next = rules.Next(*rarity);
    if (!next) return "These parts cannot be fused.";
    if (parts.size() != static_cast<std::size_t>(rarity->fusionCount))
        return "A fusion takes " + std::to_string(rarity->fusionCount) + " parts.";
    int32_t level = 0;
    for (const auto& part : parts) {
        // A field that is missing reads as "", so two parts that both lack it still count as
        // alike.
        for (const char* key : {"rarity", "itemType", "info", "logo"})
            if (part.fields.value(key, "") != first.value(key, "")) return "Only like parts can be fused.";
        level = std::max(level, PartLevel(part.fields));
    }
    if (Refusal refused = Charge(context, {{"Coins", rarity->fusionCoins}})) return refused;

    Item feature = InventoryFeature(context);
    // One number serves both the new part and its action, such as "fused-7" and "fuse-7". The
    // counter moves on with every fusion, so later ones do not reuse these keys.
    const int64_t number = feature.fields.value("nextPart", int64_t{1});
    feature.fields["nextPart"] = number + 1;
    Item result{metaBucket, "fused-" + std::to_string(number), "InventoryItem", PartMainFields(first)};
    result.fields["rarity"] = next->key;
    result.fields["level"] = std::min(level, next->maxLevel);
    rules.Render(result.fields);
    nlohmann::json inputs = nlohmann::json::array();
    for (const auto& part : parts) {
        inputs.push_back(PartMainFields(part.fields));
        // An equipped input hands its slot to the result.
        for (auto& [slot, used] : Used(feature).items())
            if (used.is_string() && used.get<std::string>() == part.key) used = result.key;
        context.transaction.Delete(context.player, metaBucket, part.key);
    }
    context.transaction.Put(context.player,
                            Item{actionsBucket,
                                 "fuse-" + std::to_string(number),
                                 "FuseAction",
                                 {{"newItem", PartMainFields(result.fields)}, {"items", std::move(inputs)}}});
    // Comes after the action, which copies the result's fields before this move gives them away.
    context.transaction.Put(context.player, std::move(result));
    // Stores the raised counter together with the slots handed over in the loop above.
    context.transaction.Put(context.player, std::move(feature));
    return std::nullopt;
}

// Builds the slot map from nothing, so parts that are not listed come off. An empty list is
// accepted here, unlike in ListedParts, and clears the equipment.
Refusal EquipParts(CommandContext& context) {
    Item feature = InventoryFeature(context);
    nlohmann::json used = nlohmann::json::object();
    const auto items = context.input.find("items");
    if (items == context.input.end() || !items->is_array() || items->size() > maxListedParts)
        return "Please choose parts.";
    for (const auto& key : *items) {
        if (!key.is_string()) return "These parts cannot be used.";
        std::optional<Item> part = FindPart(context, key.get<std::string>());
        if (!part) return "You do not own this part.";
        const std::string slot = part->fields.value("itemType", "");
        // The slot is the part's itemType, and a part without one cannot be worn. A part listed
        // twice is refused here too, as its slot is already taken.
        if (slot.empty() || used.contains(slot)) return "Only one part fits each slot.";
        used[slot] = part->key;
    }
    // Replaces only "used": losing "nextPart" would restart the numbering of fused parts at 1.
    feature.fields["used"] = std::move(used);
    context.transaction.Put(context.player, std::move(feature));
    return std::nullopt;
}

}  // namespace mv8k::localserver
