#pragma once

namespace mv8k::modes {

// Registers every type that content names; once per boot, after the layers below.
void RegisterTypes();
// Forgets this layer's process-wide state; with the other layers' resets.
void ResetState();

}  // namespace mv8k::modes
