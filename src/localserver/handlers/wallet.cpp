#include "localserver/handlers/wallet.h"

#include <limits>
#include <optional>
#include <vector>

#include "localserver/bucket_writer.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr int64_t maxBalance = std::numeric_limits<int32_t>::max();

nlohmann::json Items(const Amounts& amounts, const char* type) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [currency, amount] : amounts)
        if (amount > 0) items.push_back({{"type", type}, {"target", currency}, {"value", amount}});
    return items;
}

// Applies the signed changes to the balances; none written when one would leave the range.
Refusal Change(CommandContext& context, const Amounts& amounts, int64_t sign) {
    std::vector<Item> changed;
    for (const auto& [currency, amount] : amounts) {
        if (amount <= 0) continue;
        std::optional<Item> item = context.transaction.Get(context.player, metaBucket, currency);
        if (!item || item->type != "Currency") return "This currency is not available.";
        const int64_t balance = item->fields.value("value", int64_t{0}) + sign * amount;
        if (balance < 0) return "You do not have enough " + currency + ".";
        if (balance > maxBalance) return "You cannot hold more " + currency + ".";
        item->fields["value"] = balance;
        changed.push_back(std::move(*item));
    }
    for (auto& item : changed) context.transaction.Put(context.player, std::move(item));
    return std::nullopt;
}

}  // namespace

Amounts PriceOf(const nlohmann::json& command) {
    Amounts amounts;
    if (!command.is_object() || !command.contains("items") || !command["items"].is_array()) return amounts;
    for (const auto& item : command["items"])
        if (item.is_object() && item.value("type", "") == "currencyValuePrice" && item.contains("target"))
            amounts[item.value("target", "")] += item.value("value", int64_t{0});
    return amounts;
}

nlohmann::json PriceItems(const Amounts& amounts) {
    return Items(amounts, "currencyValuePrice");
}

nlohmann::json RewardItems(const Amounts& amounts) {
    return Items(amounts, "currencyValueReward");
}

Refusal Charge(CommandContext& context, const Amounts& amounts) {
    return Change(context, amounts, -1);
}

Refusal Grant(CommandContext& context, const Amounts& amounts) {
    return Change(context, amounts, +1);
}

}  // namespace mv8k::localserver
