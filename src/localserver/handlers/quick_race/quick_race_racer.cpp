/*
 * Builds the JSON by which a race shows its riders, the player and the stock opponents, with the
 * same outer shape for both. The player's side is read through the command's transaction from the
 * meta bucket and nothing is written back. Equipped parts are gathered first, then summed by stat
 * key, then scaled by each stat's maximum. The stock side needs only a StockRider and a number.
 */
#include "localserver/handlers/quick_race/quick_race_racer.h"

#include <algorithm>
#include <map>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/inventory_handler.h"
#include "localserver/handlers/json_fields.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// Each stat's sum over the parts: a part's main stat and its further stats.
std::map<std::string, double> StatSums(const std::vector<nlohmann::json>& parts) {
    std::map<std::string, double> sums;
    for (const nlohmann::json& part : parts) {
        // Main and further stats share one sum per key: a progression of 30 and a further value of
        // 10 for the same stat make 40.
        sums[TextOf(part, "mainStat")] += NumberOf(part, "progression");
        const auto stats = part.find("stats");
        if (stats == part.end() || !stats->is_array()) continue;
        for (const nlohmann::json& stat : *stats)
            if (stat.is_object()) sums[TextOf(stat, "stat")] += NumberOf(stat, "value");
    }
    return sums;
}

// Follows the inventory feature's "used" object, slot to item key, and loads each item. A slot
// whose item is gone or is of another type is skipped, so the result can be shorter than the list
// of slots.
std::vector<nlohmann::json> EquippedParts(CommandContext& context) {
    std::vector<nlohmann::json> parts;
    const Item feature = InventoryFeature(context);
    const auto used = feature.fields.find("used");
    if (used == feature.fields.end() || !used->is_object()) return parts;
    for (const auto& [slot, key] : used->items()) {
        if (!key.is_string()) continue;
        const std::optional<Item> part = context.transaction.Get(context.player, metaBucket, key.get<std::string>());
        if (part && part->type == "InventoryItem") parts.push_back(PartMainFields(part->fields));
    }
    return parts;
}

// Takes two steps: the feature's "selected" holds the key of a "Character" item, and that item's
// "info" is the suit. Empty when either is missing.
std::string SelectedSuit(CommandContext& context) {
    const std::optional<Item> feature = context.transaction.FirstOfType(context.player, metaBucket, "CharacterFeature");
    if (!feature) return {};
    const std::optional<Item> suit =
        context.transaction.Get(context.player, metaBucket, TextOf(feature->fields, "selected"));
    return suit && suit->type == "Character" ? TextOf(suit->fields, "info") : std::string();
}

}  // namespace

nlohmann::json RacerUser(CommandContext& context) {
    const std::optional<Item> user = context.transaction.FirstOfType(context.player, metaBucket, "User");
    nlohmann::json json = nlohmann::json::object();
    // All four keys are written even without a "User" item, then as empty text.
    for (const char* key : {"id", "name", "icon", "country"}) json[key] = user ? TextOf(user->fields, key) : "";
    return json;
}

nlohmann::json RacerPlayer(CommandContext& context) {
    const std::vector<nlohmann::json> parts = EquippedParts(context);
    const std::map<std::string, double> sums = StatSums(parts);
    nlohmann::json stats = nlohmann::json::object();
    // The player's "VehicleItemStat" items decide which stats appear: one that no part raises is
    // shown as 0, and a part's stat without such an item is left out.
    for (const Item& item : context.transaction.List(context.player, metaBucket)) {
        if (item.type != "VehicleItemStat") continue;
        const double maximum = NumberOf(item.fields, "max");
        const auto sum = sums.find(item.key);
        // A maximum of 0 would divide by zero, so it gives 0. With a maximum of 40, a sum of 30
        // gives 0.75 and a sum of 50 is cut to 1.
        const double value = sum != sums.end() && maximum > 0 ? sum->second / maximum : 0;
        stats[item.key] = std::clamp(value, 0.0, 1.0);
    }
    return {{"vehicle", {{"parts", parts}, {"stats", stats}}}, {"character", {{"info", SelectedSuit(context)}}}};
}

nlohmann::json StockRiderUser(const StockRider& rider, int number) {
    return {{"id", "rider-" + std::to_string(number)}, {"name", rider.name}, {"icon", rider.icon}, {"country", ""}};
}

nlohmann::json StockRiderPlayer(const StockRider& rider) {
    // Made an array explicitly, since a default JSON value is null and a rider without parts would
    // then send null.
    nlohmann::json parts = nlohmann::json::array();
    for (const auto& [slot, info] : rider.parts) parts.push_back({{"itemType", slot}, {"info", info}});
    return {{"vehicle", {{"parts", parts}, {"stats", nlohmann::json::object()}}},
            {"character", {{"info", rider.suit}}}};
}

}  // namespace mv8k::localserver
