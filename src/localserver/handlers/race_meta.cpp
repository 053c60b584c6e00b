/*
 * Pays race bonuses, recognises a race result that is sent again, and reports races to analytics.
 * Both bonus commands load the action named by the command's item, take the price, grant the
 * reward and then mark the action, so a repeated command finds the mark and pays nothing twice.
 * RememberRaceResult makes the note that ResendRaceResult later compares and replays, and both
 * rely on the same digest of the inputs.
 */
#include "localserver/handlers/race_meta.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/price_payment.h"
#include "localserver/handlers/wallet.h"
#include "localserver/secrets.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
Refusal ClaimRaceBonus(CommandContext& context) {
    std::optional<Item> action = context.transaction.Get(context.player, actionsBucket, context.item);
    if (!action || action->type != "RaceBonusAction") return "This bonus is not available.";
    const auto activated = action->fields.find("bonusRewardActivated");
    // A repeated claim succeeds without a second charge or grant.
    if (activated != action->fields.end() && activated->is_boolean() && activated->get<bool>()) return std::nullopt;
    // The price goes first, so a player who cannot pay is granted nothing.
    if (Refusal refused = Charge(context, PriceOf(action->fields.value("claimBonus", nlohmann::json::object()))))
        return refused;
    if (Refusal refused = Grant(context, RewardsOf(action->fields.value("bonusRewards", nlohmann::json::object()))))
        return refused;
    action->fields["bonusRewardActivated"] = true;
    context.transaction.Put(context.player, std::move(*action));
    return std::nullopt;
}

Refusal ApplyVictoryBonus(CommandContext& context, const char* type, double multiplier) {
    std::optional<Item> action = context.transaction.Get(context.player, actionsBucket, context.item);
    if (!action || action->type != type) return "This bonus is not available.";
    if (action->fields.value("bonusApplied", 0) > 0) {
        // Written back unchanged, so a repeated command still puts the action among the
        // transaction's writes.
        context.transaction.Put(context.player, std::move(*action));
        return std::nullopt;
    }
    // The price written on the action when the race was judged.
    if (Refusal refused = PayPrice(context, action->fields.value("applyBonus", nlohmann::json::object())))
        return refused;
    const int64_t victoryCoins = action->fields.value("victoryCoins", int64_t{0});
    // Only the share above the plain reward is granted: 75 coins at a multiplier of 1.5 give 37.5,
    // rounded to 38. A multiplier below 1 gives 0 rather than taking coins away.
    const int64_t extra = std::llround(static_cast<double>(victoryCoins) * std::max(multiplier - 1, 0.0));
    if (Refusal refused = Grant(context, {{"Coins", extra}})) return refused;
    action->fields["bonusApplied"] = 1;
    context.transaction.Put(context.player, std::move(*action));
    return std::nullopt;
}

namespace {

// Covers every input and the `finished` flag, so a result that differs in any one of them counts
// as a new one.
std::string Digest(bool finished, const RaceInputs& inputs) {
    const nlohmann::json key = {finished, inputs.time, inputs.progress, inputs.bonuses, inputs.record};
    return HashSecret(key.dump());
}

}  // namespace

// Call it after the race's changes are in the transaction, because it lists what has changed up to
// that point. Other players' items and the server bucket are left out. Each entry is a [bucket,
// key] pair, the shape that ResendRaceResult expects.
nlohmann::json RememberRaceResult(CommandContext& context, bool finished, const RaceInputs& inputs) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Transaction::Change& change : context.transaction.changes())
        if (change.player == context.player && change.bucket != serverBucket)
            keys.push_back({change.bucket, change.key});
    return {{"digest", Digest(finished, inputs)}, {"keys", keys}};
}

bool ResendRaceResult(CommandContext& context, const nlohmann::json& last, bool finished, const RaceInputs& inputs) {
    // False means a new result that the caller still has to judge; a `last` that is no object
    // counts as that too.
    if (!last.is_object() || last.value("digest", "") != Digest(finished, inputs)) return false;
    for (const nlohmann::json& entry : last.value("keys", nlohmann::json::array())) {
        if (!entry.is_array() || entry.size() != 2) continue;
        const std::string bucket = entry[0].get<std::string>();
        // Sends the items as they are now, not as they were after the race; one that has gone
        // since is skipped.
        if (std::optional<Item> item = context.transaction.Get(context.player, bucket, entry[1].get<std::string>()))
            context.transaction.Put(context.player, std::move(*item));
    }
    // True even when no item was left to send, since the result itself was recognised.
    return true;
}

void RecordRaceAnalytics(CommandContext& context, const char* mode, const std::string& level, bool finished,
                         bool victory, const RaceInputs& inputs, int64_t divisionIndex) {
    // Analytics are optional: with no list to append to, nothing is recorded. The division is
    // reported counting from 1, so ladder index 0 appears as 1.
    if (!context.analytics) return;
    context.analytics->push_back({{"type", "DiveRecord"},
                                  {"event", "raceCompleted"},
                                  {"data",
                                   {{"mode", mode},
                                    {"level", level},
                                    {"finished", finished},
                                    {"victory", victory},
                                    {"time", inputs.time},
                                    {"raceProgress", inputs.progress},
                                    {"division_before", divisionIndex + 1}}}});
}

}  // namespace mv8k::localserver
