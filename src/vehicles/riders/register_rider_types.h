#pragma once

namespace mv8k::vehicles {

// Registers every rider type that content names; the vehicles layer calls it from its RegisterTypes.
void RegisterRiderTypes();

}  // namespace mv8k::vehicles
