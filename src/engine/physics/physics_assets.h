#pragma once

namespace mv8k::engine {

// How the asset store makes the physics side's assets: physics materials from YAML files whose `type:` is
// PhysicsMaterial. Installed at boot after each reset of the engine.
namespace PhysicsAssets {

void Install();

}  // namespace PhysicsAssets

}  // namespace mv8k::engine
