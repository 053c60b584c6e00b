#pragma once

namespace mv8k::engine {

// Tears the whole engine down for a new boot in the same process: scenes and their objects, content, drawing
// state, input and everything of the scene (ResetScene). The installed clock and an open window stay.
void ResetEngine();

}  // namespace mv8k::engine
