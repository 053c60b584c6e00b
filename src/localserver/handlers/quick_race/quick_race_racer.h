#pragma once

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

struct StockRider;

// The player's public data as races show it: "id", "name", "icon", "country" of the "User" item.
nlohmann::json RacerUser(CommandContext& context);
// What the player rides, as the race builds the bike: "vehicle" with the equipped parts ("parts", their main
// fields) and the six stats ("stats": by stat key, the equipped parts' values summed and divided by the
// stat's "max", at most 1), and "character" with the selected suit ("info").
nlohmann::json RacerPlayer(CommandContext& context);

// A stock opponent's "user" and "player"; `number` makes its id.
nlohmann::json StockRiderUser(const StockRider& rider, int number);
nlohmann::json StockRiderPlayer(const StockRider& rider);

}  // namespace mv8k::localserver
