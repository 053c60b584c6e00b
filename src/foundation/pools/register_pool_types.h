#pragma once

namespace mv8k::foundation {

// Registers the change-notification types, so that reflection finds `changed` through every IChangeable.
void RegisterPoolTypes();

}  // namespace mv8k::foundation
