#pragma once

namespace mv8k::engine {

// Registers every engine type that content names: scene, drawing, physics, animation, sound and interface.
void RegisterTypes();

}  // namespace mv8k::engine
