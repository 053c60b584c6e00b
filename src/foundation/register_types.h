#pragma once

namespace mv8k::foundation {

// Registers every foundation type that content and bindings name.
void RegisterTypes();

}  // namespace mv8k::foundation
