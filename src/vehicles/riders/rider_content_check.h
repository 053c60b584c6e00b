#pragma once

namespace mv8k::vehicles {

// Adds the content check of the riders' templates, assets and animations (riders/templates, riders/assets,
// riders/animations): templates are built under an inactive holder, assets loaded by their key's type.
void AddRiderContentChecks();

}  // namespace mv8k::vehicles
