#include "localserver/handlers/reward_grant.h"

#include "localserver/bucket_writer.h"
#include "localserver/handlers/quick_race/refill_balance.h"

namespace mv8k::localserver {

namespace {

// A currency reward's target and amount, or none when the entry is not one.
std::optional<std::pair<std::string, int64_t>> CurrencyReward(const nlohmann::json& entry) {
    const std::string type = entry.is_object() ? entry.value("type", "") : "";
    if (type != "currencyValueReward" && type != "growingCurrencyValueReward") return std::nullopt;
    const auto target = entry.find("target");
    const auto value = entry.find("value");
    if (target == entry.end() || !target->is_string() || value == entry.end() || !value->is_number_integer() ||
        value->get<int64_t>() < 0)
        return std::nullopt;
    return std::pair{target->get<std::string>(), value->get<int64_t>()};
}

}  // namespace

Refusal GrantAndShowRewards(CommandContext& context, const nlohmann::json& command, const std::string& actionKey) {
    const nlohmann::json entries =
        command.is_object() ? command.value("items", nlohmann::json::array()) : nlohmann::json::array();
    if (!entries.is_array()) return "This reward is not available.";
    nlohmann::json shown = nlohmann::json::array();
    for (const auto& entry : entries) {
        if (!CurrencyReward(entry)) return "This reward is not available.";
        shown.push_back(entry);
    }
    if (shown.empty()) return std::nullopt;
    context.transaction.Put(
        context.player, Item{actionsBucket, actionKey, "RewardAction", {{"consume", {{"items", std::move(shown)}}}}});
    return std::nullopt;
}

Refusal PayShownRewards(CommandContext& context, const Item& action) {
    const nlohmann::json consume = action.fields.value("consume", nlohmann::json::object());
    const nlohmann::json entries =
        consume.is_object() ? consume.value("items", nlohmann::json::array()) : nlohmann::json::array();
    if (!entries.is_array()) return std::nullopt;
    for (const auto& entry : entries)
        if (const auto reward = CurrencyReward(entry))
            if (Refusal refused = ChangeBalance(context, reward->first, reward->second)) return refused;
    return std::nullopt;
}

}  // namespace mv8k::localserver
