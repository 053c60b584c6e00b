#include "localserver/handlers/race_meta.h"

#include <optional>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/wallet.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// The currency amounts of a command's reward items; other kinds of reward are not granted here.
Amounts RewardsOf(const nlohmann::json& command) {
    Amounts amounts;
    if (!command.is_object() || !command.contains("items") || !command["items"].is_array()) return amounts;
    for (const auto& item : command["items"]) {
        if (!item.is_object() || item.value("type", "") != "currencyValueReward") continue;
        const auto target = item.find("target");
        const auto value = item.find("value");
        if (target == item.end() || !target->is_string() || value == item.end() || !value->is_number_integer())
            continue;
        amounts[target->get<std::string>()] += value->get<int64_t>();
    }
    return amounts;
}

}  // namespace

Refusal ClaimRaceBonus(CommandContext& context) {
    std::optional<Item> action = context.transaction.Get(context.player, actionsBucket, context.item);
    if (!action || action->type != "RaceBonusAction") return "This bonus is not available.";
    const auto activated = action->fields.find("bonusRewardActivated");
    if (activated != action->fields.end() && activated->is_boolean() && activated->get<bool>()) return std::nullopt;
    if (Refusal refused = Charge(context, PriceOf(action->fields.value("claimBonus", nlohmann::json::object()))))
        return refused;
    if (Refusal refused = Grant(context, RewardsOf(action->fields.value("bonusRewards", nlohmann::json::object()))))
        return refused;
    action->fields["bonusRewardActivated"] = true;
    context.transaction.Put(context.player, std::move(*action));
    return std::nullopt;
}

}  // namespace mv8k::localserver
