#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// The balance of a "GrowingCurrency" item at `now` (UTC ticks): its base value, refilled by a unit every
// "fillFactor" seconds since "baseValueAt" up to "maxValue"; a base value at or above the maximum stays as it
// is, and an unlimited one is always full. The client counts it the same way.
double RefillBalance(const nlohmann::json& fields, int64_t now);

// Adds `amount` units (takes them when negative) of a currency of either kind, "Currency" or
// "GrowingCurrency"; refused, changing nothing, when the balance falls short or the player has no such
// currency. A refilling balance may rise above its maximum; it then refills no more until it is below.
Refusal ChangeBalance(CommandContext& context, const std::string& currency, int64_t amount);

}  // namespace mv8k::localserver
