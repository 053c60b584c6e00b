#pragma once

namespace mv8k::engine {

// Registers the interface canvas's components, their enums and the sprite.
void RegisterUiTypes();

}  // namespace mv8k::engine
