#pragma once

namespace mv8k::engine {

// Adds the sound types to the type registry.
void RegisterAudioTypes();

}  // namespace mv8k::engine
