#pragma once

namespace mv8k::foundation {

// Registers every foundation type that content and bindings name.
void RegisterTypes();
// Forgets the foundation's process-wide state (the job pools), once no job is left to dispose.
void ResetState();

}  // namespace mv8k::foundation
