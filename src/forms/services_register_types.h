#pragma once

namespace mv8k::forms {

// The presentation services and helpers of the form system: context forms, frames, argument binding, safe
// area, pictures, render settings, common scripts, print formats, rendering helpers, screen tracking and
// application status.
void RegisterServiceTypes();
void ResetServiceState();

}  // namespace mv8k::forms
