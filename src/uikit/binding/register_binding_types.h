#pragma once

namespace mv8k::uikit {

// Registers the receivers that write bound values into UI graphics and the record translators that feed them.
void RegisterBindingTypes();

}  // namespace mv8k::uikit
