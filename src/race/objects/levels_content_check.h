#pragma once

namespace mv8k::race {

// Adds the check of level content: every level mesh, material and clip loads, and every shared template and
// sample level builds. Its folder is not read as records.
void AddLevelContentChecks();

}  // namespace mv8k::race
