#include "localserver/handlers/wallet.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "localserver/bucket_writer.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr int64_t maxBalance = std::numeric_limits<int32_t>::max();

// The commands are the server's own records: an item of the kind without a text "target" or a whole "value"
// is a fault, which rolls the request back, rather than a price or reward of nothing.
Amounts AmountsOf(const nlohmann::json& command, std::string_view type) {
    Amounts amounts;
    if (!command.is_object() || !command.contains("items") || !command["items"].is_array()) return amounts;
    for (const auto& item : command["items"]) {
        if (!item.is_object() || item.value("type", "") != type) continue;
        const auto target = item.find("target");
        const auto value = item.find("value");
        if (target == item.end() || value == item.end()) continue;
        if (!target->is_string() || !value->is_number_integer())
            throw std::runtime_error(fmt::format("a malformed {} item", type));
        amounts[target->get<std::string>()] += value->get<int64_t>();
    }
    return amounts;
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
    return AmountsOf(command, "currencyValuePrice");
}

Amounts RewardsOf(const nlohmann::json& command) {
    return AmountsOf(command, "currencyValueReward");
}

nlohmann::json PriceItems(const Amounts& amounts) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [currency, amount] : amounts)
        if (amount > 0) items.push_back({{"type", "currencyValuePrice"}, {"target", currency}, {"value", amount}});
    return items;
}

Refusal Charge(CommandContext& context, const Amounts& amounts) {
    return Change(context, amounts, -1);
}

Refusal Grant(CommandContext& context, const Amounts& amounts) {
    return Change(context, amounts, +1);
}

}  // namespace mv8k::localserver
