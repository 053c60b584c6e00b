#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// Grants the currency rewards of a command ({"items": [...]}), of either kind of balance, and queues a
// "RewardAction" under `actionKey` that shows them. Items of other kinds are refused: these commands are the
// server's own records, and nothing else is paid through them.
Refusal GrantAndShowRewards(CommandContext& context, const nlohmann::json& command, const std::string& actionKey);

}  // namespace mv8k::localserver
