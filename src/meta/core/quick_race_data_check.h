#pragma once

namespace mv8k::meta {

// The stand-in server's quick races (content/server/quick_race.yaml and opponents/) name only records of the
// game's database, agree with the new player's kit, and their opponents' records read as ghosts.
void AddQuickRaceDataCheck();

}  // namespace mv8k::meta
