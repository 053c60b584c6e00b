#pragma once

namespace mv8k::server {

// Registers the runtime data, action-queue and simulator types.
void RegisterDataTypes();
// Forgets the buckets, the runtime data settings and the pending simulated requests.
void ResetDataState();

}  // namespace mv8k::server
