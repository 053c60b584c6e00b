#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// Amounts by currency key ("Coins", "Scrap"); zero amounts count for nothing.
using Amounts = std::map<std::string, int64_t>;

// The amounts of a command's price items ({"type": "currencyValuePrice", "target", "value"}).
Amounts PriceOf(const nlohmann::json& command);
// The amounts of a command's currency reward items ({"type": "currencyValueReward", ...}); other kinds of
// reward are not counted.
Amounts RewardsOf(const nlohmann::json& command);
// Price items of the amounts, in key order, without zero amounts.
nlohmann::json PriceItems(const Amounts& amounts);

// Takes the amounts from the player's "Currency" items; refuses, changing nothing, when one is short.
Refusal Charge(CommandContext& context, const Amounts& amounts);
// Adds the amounts; a currency the player has no item for is refused.
Refusal Grant(CommandContext& context, const Amounts& amounts);

}  // namespace mv8k::localserver
