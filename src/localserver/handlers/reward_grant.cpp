/*
 * Pays the currency items of a stored command one by one and gathers them into a single action for
 * display.
 */
#include "localserver/handlers/reward_grant.h"

#include "localserver/bucket_writer.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

Refusal GrantAndShowRewards(CommandContext& context, const nlohmann::json& command, const std::string& actionKey) {
    // A command that is not an object, or that has no "items", counts as an empty list: it
    // succeeds, changes no balance and queues no action.
    const nlohmann::json entries =
        command.is_object() ? command.value("items", nlohmann::json::array()) : nlohmann::json::array();
    if (!entries.is_array()) return "This reward is not available.";
    nlohmann::json shown = nlohmann::json::array();
    for (const auto& entry : entries) {
        const std::string type = entry.is_object() ? entry.value("type", "") : "";
        if (type != "currencyValueReward" && type != "growingCurrencyValueReward")
            return "This reward is not available.";
        const auto target = entry.find("target");
        const auto value = entry.find("value");
        if (target == entry.end() || !target->is_string() || value == entry.end() || !value->is_number_integer() ||
            value->get<int64_t>() < 0)
            return "This reward is not available.";
        // Balances change while the list is still being checked, so a refusal at the third entry
        // comes after two payments. The caller must pass the refusal on so that the whole command
        // is undone.
        if (Refusal refused = ChangeBalance(context, target->get<std::string>(), value->get<int64_t>())) return refused;
        shown.push_back(entry);
    }
    if (shown.empty()) return std::nullopt;
    context.transaction.Put(
        context.player, Item{actionsBucket, actionKey, "RewardAction", {{"consume", {{"items", std::move(shown)}}}}});
    return std::nullopt;
}

}  // namespace mv8k::localserver
