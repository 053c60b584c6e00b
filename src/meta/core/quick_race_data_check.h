#pragma once

namespace mv8k::meta {

// The stand-in server's quick races (content/server/quick_race.yaml and opponents/) name only records of the
// game's database, agree with the new player's kit, and their opponents' records read as ghosts.
void AddQuickRaceDataCheck();

}  // namespace mv8k::meta

namespace mv8k::engine {
struct ContentNode;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Reports each field of a part that the server writes (rarity, logo, slot, part, main stat) that names no
// record.
void CheckServerPart(const engine::ContentNode& part);

}  // namespace mv8k::meta
