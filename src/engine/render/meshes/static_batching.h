#pragma once

namespace mv8k::engine {

class SceneObject;

// Scenery that never moves is drawn in few calls: the static mesh renderers under a root that share a
// material, a layer and their shadow settings are merged, a stretch of track at a time, into one mesh each.
// The originals stop drawing but stay, with their colliders and behaviours.
namespace StaticBatching {

// The length of track, in metres along z, that one merged mesh covers, so that culling still pays.
inline constexpr float cellLength = 40;

// Returns how many renderers were merged.
int Combine(SceneObject& root);

}  // namespace StaticBatching

}  // namespace mv8k::engine
