#pragma once

namespace mv8k::race {

// The check of the race's own content folder: its levels and screens are templates, built there.
void AddContentChecks();

}  // namespace mv8k::race
