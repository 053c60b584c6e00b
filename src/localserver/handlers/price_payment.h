#pragma once

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// Pays every price item of a command ({"items": [...]}): "currencyValuePrice" and "growingCurrencyValuePrice"
// from the balance of either kind, "adCreditPrice" with one ad credit of its "target" placement. Refused when
// one cannot be paid; the refusal rolls back what was paid before it. Items of other kinds are no price.
Refusal PayPrice(CommandContext& context, const nlohmann::json& command);

}  // namespace mv8k::localserver
