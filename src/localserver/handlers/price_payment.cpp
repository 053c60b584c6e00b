/*
 * Charges a command's price items one by one, in list order, and stops at the first refusal. Other
 * item kinds are passed over, and a command without an "items" array costs nothing.
 */
#include "localserver/handlers/price_payment.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "localserver/handlers/ads/ads_handler.h"
#include "localserver/handlers/quick_race/refill_balance.h"

namespace mv8k::localserver {

Refusal PayPrice(CommandContext& context, const nlohmann::json& command) {
    if (!command.is_object() || !command.contains("items") || !command["items"].is_array()) return std::nullopt;
    for (const auto& item : command["items"]) {
        if (!item.is_object()) continue;
        const std::string type = item.value("type", "");
        const bool currency = type == "currencyValuePrice" || type == "growingCurrencyValuePrice";
        if (!currency && type != "adCreditPrice") continue;
        // The server's own records: a price without its target or amount is a fault, not a free price.
        const auto target = item.find("target");
        if (target == item.end() || !target->is_string())
            throw std::runtime_error(fmt::format("a malformed {} item", type));
        // Handled before the amount is read, as an ad credit price needs no "value".
        if (type == "adCreditPrice") {
            if (Refusal refused = ChargeAdCredit(context, target->get<std::string>())) return refused;
            continue;
        }
        const auto value = item.find("value");
        if (value == item.end() || !value->is_number_integer())
            throw std::runtime_error(fmt::format("a malformed {} item", type));
        // The amount is negated below, so a price of -5 would add 5 to the balance if it were not
        // skipped here.
        if (value->get<int64_t>() <= 0) continue;
        if (Refusal refused = ChangeBalance(context, target->get<std::string>(), -value->get<int64_t>()))
            return refused;
    }
    return std::nullopt;
}

}  // namespace mv8k::localserver
