#pragma once

namespace mv8k::engine {

// Adds the animation types to the type registry.
void RegisterAnimationTypes();

}  // namespace mv8k::engine
