#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "localserver/dispatcher.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

struct CrateRules;
struct PartRules;

// content/server/shop.yaml: the "meta" items that every player's shop holds: the products on sale and the
// counters that their cooldowns read. content/server/offers.yaml: offers each player is given once, from a
// level on: timed special offers ("meta") and pushed offers ("actions").
struct ShopRules {
    std::vector<Item> items;
    std::vector<Item> offers;  // with the server's own "fromLevel" and, for a special offer, "hours"

    // None and a reason naming the file when it cannot be read.
    static std::optional<ShopRules> Load(const std::filesystem::path& content, std::string& error);
};

// Whether a "meta" item is a product of the shop.
bool IsShopProduct(const Item& item);

// Brings the player's shop in line with the rules: missing or changed products are written, products that the
// rules no longer list and special offers that have run out are removed, and counters the player lacks are
// given full. An offer whose level the player has reached is given once: a special offer runs from now for its
// "hours"; its pictures are named by file and served by this server at the request's host.
void StockShop(CommandContext& context, const ShopRules& rules);

// "consume" to a product of the player's shop (a special offer only while it runs, and then it is gone): pays
// the prices of its "consume" command and takes the counter
// values it needs (the counter's period starts again). A crate product ("info": the crate record) then opens
// its crate, which queues the crate's action; any other product grants the currency rewards of its command and
// queues a "RewardAction" that shows them. Any refusal rolls all of it back.
Refusal BuyShopItem(CommandContext& context, const CrateRules& crates, const PartRules& parts);

}  // namespace mv8k::localserver
