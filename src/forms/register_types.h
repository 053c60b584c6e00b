#pragma once

namespace mv8k::forms {

// Registers every type that content names; once per boot, after the layers below.
void RegisterTypes();
// Forgets the registered form managers; with the other layers' resets.
void ResetState();

}  // namespace mv8k::forms
