#pragma once

namespace mv8k::foundation {

// Adds to the type registry the scene behaviours of the utilities that content names.
void RegisterUtilityTypes();

}  // namespace mv8k::foundation
