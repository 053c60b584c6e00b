#pragma once

namespace mv8k::meta {

// The stand-in server's data (content/server) names only records of the game's database.
void AddServerDataCheck();

}  // namespace mv8k::meta
