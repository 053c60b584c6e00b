#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

// Queues a "RewardAction" under `actionKey` that shows the currency rewards of a command ({"items": [...]}), of
// either kind of balance; they are paid as the player collects them, by the action's "consume". Items of other
// kinds are refused: these commands are the server's own records, and nothing else is paid through them.
Refusal GrantAndShowRewards(CommandContext& context, const nlohmann::json& command, const std::string& actionKey);

// Pays the currency rewards that a queued "RewardAction" shows, as its "consume" takes it from the queue.
Refusal PayShownRewards(CommandContext& context, const Item& action);

}  // namespace mv8k::localserver
