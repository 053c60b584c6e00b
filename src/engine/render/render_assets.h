#pragma once

namespace mv8k::engine {

// How the asset store makes the drawing side's assets: textures from PNG, JPEG and SVG pictures; materials
// and meshes (of shapes) from YAML. Installed at boot after each reset of the engine.
namespace RenderAssets {

void Install();

}  // namespace RenderAssets

}  // namespace mv8k::engine
