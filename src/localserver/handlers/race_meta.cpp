#include "localserver/handlers/race_meta.h"

#include <optional>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/wallet.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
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
