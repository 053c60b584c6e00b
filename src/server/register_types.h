#pragma once

namespace mv8k::server {

// Registers the server link's types that content names.
void RegisterTypes();

}  // namespace mv8k::server
