#pragma once

namespace mv8k::engine {

// How the asset store makes sound clips: from Ogg and WAV files. Installed at boot after each reset.
namespace AudioAssets {

void Install();

}  // namespace AudioAssets

}  // namespace mv8k::engine
