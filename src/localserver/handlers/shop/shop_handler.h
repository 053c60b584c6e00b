#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "localserver/dispatcher.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

// content/server/shop.yaml: the products on sale, as the "meta" items that every player's shop holds.
struct ShopRules {
    std::vector<Item> products;

    // None and a reason naming the file when it cannot be read.
    static std::optional<ShopRules> Load(const std::filesystem::path& content, std::string& error);
};

// Whether a "meta" item is a product of the shop.
bool IsShopProduct(const Item& item);

// Brings the player's products in line with the rules: missing or changed ones are written, products that
// the rules no longer list are removed.
void StockShop(CommandContext& context, const ShopRules& rules);

// "consume" to a product of the player's shop: charges the prices of its "consume" command, grants its
// rewards and queues a "RewardAction" that shows them. A price of a kind this server does not take is refused.
Refusal BuyShopItem(CommandContext& context);

}  // namespace mv8k::localserver
