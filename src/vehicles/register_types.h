#pragma once

namespace mv8k::vehicles {

// Registers every type that bike content names.
void RegisterTypes();

}  // namespace mv8k::vehicles
