#pragma once

namespace mv8k::entry {

// The screens' templates under entry/templates, built under an inactive object.
void AddEntryContentCheck();

}  // namespace mv8k::entry
