#pragma once

namespace mv8k::engine {

// Hooks the physics world into the frame loop: a physics step in every fixed step, after the behaviours'
// fixed-step hooks, and the drawn poses of interpolating bodies when the frame is drawn. Call once per boot,
// before anything else subscribes to the loop's rendering event, so that drawing sees the poses. Applies the
// content's physics settings when there are any.
void InstallPhysics();

}  // namespace mv8k::engine
