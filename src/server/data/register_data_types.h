#pragma once

namespace mv8k::server {

// Registers the runtime data, action-queue and simulator types.
void RegisterDataTypes();

}  // namespace mv8k::server
