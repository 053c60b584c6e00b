#pragma once

namespace mv8k::uikit {

// The content check of the interface gallery's templates (content/gallery/): each one is built once, under
// an inactive object, so that no hook runs.
void InstallGalleryContentCheck();

}  // namespace mv8k::uikit
