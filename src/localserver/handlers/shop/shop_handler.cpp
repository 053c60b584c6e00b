#include "localserver/handlers/shop/shop_handler.h"

#include <array>
#include <string_view>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/new_player_kit.h"

namespace mv8k::localserver {
namespace {

constexpr std::array<std::string_view, 3> productTypes{"CurrencyProduct", "CrateProduct", "SpecialOfferProduct"};

bool IsPrice(std::string_view type) {
    return type == "currencyValuePrice" || type == "growingCurrencyValuePrice";
}

bool IsReward(std::string_view type) {
    return type == "currencyValueReward" || type == "growingCurrencyValueReward";
}

// A signed change of a balance: prices take, rewards give.
Refusal Apply(CommandContext& context, const nlohmann::json& entry, int64_t sign) {
    const auto target = entry.find("target");
    const auto value = entry.find("value");
    if (target == entry.end() || !target->is_string() || value == entry.end() || !value->is_number_integer() ||
        value->get<int64_t>() < 0)
        return "This item is not available.";
    return ChangeBalance(context, target->get<std::string>(), sign * value->get<int64_t>());
}

}  // namespace

std::optional<ShopRules> ShopRules::Load(const std::filesystem::path& content, std::string& error) {
    std::optional<std::vector<Item>> items = LoadBucketItems(content / "shop.yaml", error);
    if (!items) return std::nullopt;
    ShopRules rules;
    for (auto& item : *items)
        if (item.bucket == metaBucket && IsShopProduct(item)) rules.products.push_back(std::move(item));
    return rules;
}

bool IsShopProduct(const Item& item) {
    for (const auto type : productTypes)
        if (item.type == type) return true;
    return false;
}

void StockShop(CommandContext& context, const ShopRules& rules) {
    for (const auto& held : context.transaction.List(context.player, metaBucket)) {
        if (!IsShopProduct(held)) continue;
        bool listed = false;
        for (const auto& product : rules.products) listed = listed || product.key == held.key;
        if (!listed) context.transaction.Delete(context.player, metaBucket, held.key);
    }
    for (const auto& product : rules.products) {
        std::optional<Item> held = context.transaction.Get(context.player, metaBucket, product.key);
        if (held && held->type == product.type && held->fields == product.fields) continue;
        context.transaction.Put(context.player, product);
    }
}

Refusal BuyShopItem(CommandContext& context) {
    std::optional<Item> product = context.transaction.Get(context.player, metaBucket, context.item);
    if (!product || !IsShopProduct(*product)) return "This item is not available.";
    const nlohmann::json consume = product->fields.value("consume", nlohmann::json::object());
    const nlohmann::json entries =
        consume.is_object() ? consume.value("items", nlohmann::json::array()) : nlohmann::json();
    if (!entries.is_array()) return "This item is not available.";
    nlohmann::json rewards = nlohmann::json::array();
    for (const auto& entry : entries) {
        const std::string type = entry.is_object() ? entry.value("type", "") : "";
        if (IsPrice(type)) {
            if (Refusal refused = Apply(context, entry, -1)) return refused;
        } else if (IsReward(type)) {
            if (Refusal refused = Apply(context, entry, +1)) return refused;
            rewards.push_back(entry);
        } else {
            return "This item is not available.";
        }
    }
    context.transaction.Put(context.player,
                            Item{actionsBucket,
                                 "shop-" + product->key + "-" + std::to_string(context.transaction.now()),
                                 "RewardAction",
                                 {{"consume", {{"items", std::move(rewards)}}}}});
    return std::nullopt;
}

}  // namespace mv8k::localserver
