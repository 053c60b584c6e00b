#pragma once

namespace mv8k::forms {

// The content check of the interface's shared templates under "ui": each builds, with its types, fields and
// used templates resolved.
void AddUITemplateCheck();

}  // namespace mv8k::forms
