#pragma once

namespace mv8k::meta {

// The stand-in server's crates (content/server/crates.yaml) name only crate records, currencies and parts of
// the game's database.
void AddCrateDataCheck();

}  // namespace mv8k::meta
