#pragma once

namespace mv8k::uikit {

// Registers the polygon graphics, the mesh effects and the tween effects with their player.
void RegisterEffectTypes();

}  // namespace mv8k::uikit
