#pragma once

namespace mv8k::modes {

// The stand-in server's duels (content/server/duels.yaml) name only currencies and emotes of the game's
// database.
void AddDuelDataCheck();

}  // namespace mv8k::modes
