#pragma once

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// "Menu" "open" with "source" (where the player comes from: "app", "race"): changes nothing; the reply
// carries the player's data as every reply does.
Refusal OpenMenu(CommandContext& context);

}  // namespace mv8k::localserver
