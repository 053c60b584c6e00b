#pragma once

namespace mv8k::engine {

// Adds the physics components, materials and their enums to the type registry.
void RegisterPhysicsTypes();

}  // namespace mv8k::engine
