#pragma once

namespace mv8k::meta {

// The meta game's scene templates (the suit preview scene) build.
void AddPreviewContentCheck();

}  // namespace mv8k::meta
