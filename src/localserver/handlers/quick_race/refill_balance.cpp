/*
 * Works out and changes the balance of currencies that refill with time. The current balance is
 * not stored: it follows from a base value and the moment that value was set, so a change computes
 * it for now and writes both fields together. Plain currencies are passed on to the wallet's Grant
 * and Charge.
 */
#include "localserver/handlers/quick_race/refill_balance.h"

#include <algorithm>
#include <cmath>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/wallet.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

double RefillBalance(const nlohmann::json& fields, int64_t now) {
    const double maximum = fields.value("maxValue", 0.0);
    if (fields.value("unlimited", 0) > 0) return maximum;
    const double base = fields.value("baseValue", 0.0);
    // Returned before the clamp below, which would cut a balance above the maximum down to it.
    if (base >= maximum) return base;
    const double fill = fields.value("fillFactor", 0.0);
    const auto since = fields.find("baseValueAt");
    std::optional<int64_t> at;
    if (since != fields.end() && since->is_string()) at = ParseRoundTrip(since->get<std::string>());
    if (!(fill > 0) || !at) return std::max(base, 0.0);
    // A base time later than `now` counts as no time passed, so the balance cannot shrink.
    const double seconds = static_cast<double>(std::max<int64_t>(now - *at, 0)) / ticksPerSecond;
    // Base 2, one unit per 600 s and 1500 s passed give 4.5; a maximum of 4 would cut that to 4.
    return std::clamp(base + seconds / fill, 0.0, maximum);
}

Refusal ChangeBalance(CommandContext& context, const std::string& currency, int64_t amount) {
    if (amount == 0) return std::nullopt;
    std::optional<Item> item = context.transaction.Get(context.player, metaBucket, currency);
    if (item && item->type == "Currency")
        return amount > 0 ? Grant(context, {{currency, amount}}) : Charge(context, {{currency, -amount}});
    if (!item || item->type != "GrowingCurrency") return "This currency is not available.";
    const int64_t now = context.transaction.now();
    // A hair of rounding must not keep a full unit from the player.
    const double balance = RefillBalance(item->fields, now) + static_cast<double>(amount);
    if (balance < -1e-6) return "You do not have enough " + currency + ".";
    // The fraction is kept: taking 1 from 4.5 stores 3.5, so the started unit goes on filling.
    item->fields["baseValue"] = std::max(balance, 0.0);
    item->fields["baseValueAt"] = FormatRoundTrip(now);
    context.transaction.Put(context.player, std::move(*item));
    return std::nullopt;
}

}  // namespace mv8k::localserver
