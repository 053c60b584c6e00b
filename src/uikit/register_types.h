#pragma once

namespace mv8k::uikit {

// Registers every type of the interface kit that content names.
void RegisterTypes();

}  // namespace mv8k::uikit
