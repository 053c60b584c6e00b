#pragma once

namespace mv8k::modes {

// The stand-in server's storyline (content/server/storyline.yaml) names only race levels of the game's database
// that have recorded rides, and only currencies it knows.
void AddStorylineDataCheck();

}  // namespace mv8k::modes
