#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

// One rarity of parts, from garage.yaml.
struct PartRarity {
    std::string key;
    int32_t index = 0;
    int32_t maxLevel = 0;      // levels are zero-based
    int64_t baseStat = 0;      // the main stat at level 0
    int64_t statStep = 0;      // added per level
    int64_t upgradeCoins = 0;  // times (level + 1)
    int64_t upgradeScrap = 0;  // times level
    int64_t recycleCoins = 0;
    int64_t recycleScrap = 0;
    int32_t fusionCount = 0;  // 0: no fusion
    int64_t fusionCoins = 0;
};

struct PartRules {
    std::vector<PartRarity> rarities;  // in index order

    const PartRarity* Find(const std::string& key) const;
    const PartRarity* Next(const PartRarity& rarity) const;  // null at the top
    // Writes the fields a part's rarity and level decide: limits, main stat, upgrade and recycle.
    void Render(nlohmann::json& part) const;
    // Writes what the client is told of the rarity `key`: its index and whether, of how many and for what its
    // parts fuse. Nothing for a rarity the rules do not have.
    void RenderRarity(const std::string& key, nlohmann::json& fields) const;
    // The rules of content/server/garage.yaml; none when it is missing or unreadable.
    static std::optional<PartRules> Load(const std::filesystem::path& content, std::string& error);
};

inline constexpr const char* inventoryFeatureKey = "VehicleInventoryFeature";

// The fields that name a part and its looks, as fuse actions and racers show them.
nlohmann::json PartMainFields(const nlohmann::json& part);
// The player's inventory feature item ("used": slot to part key, "nextPart": the next new part's number), or
// a new one when the player has none.
Item InventoryFeature(CommandContext& context);

// "upgrade" to a part's key: one level for its price in coins and scrap.
Refusal UpgradePart(CommandContext& context, const PartRules& rules);
// "sell" with "items": the parts, none equipped, go for their rewards.
Refusal RecycleParts(CommandContext& context, const PartRules& rules);
// "fuse" with "items": as many like parts as their rarity takes make one of the next rarity.
Refusal FuseParts(CommandContext& context, const PartRules& rules);
// "use" with "items": the equipment becomes these parts, one a slot.
Refusal EquipParts(CommandContext& context);

}  // namespace mv8k::localserver
