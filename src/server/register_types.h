#pragma once

namespace mv8k::server {

// Registers the server link's types that content names: features, components and middleware provider
// records.
void RegisterTypes();

// Forgets the process-wide state of the server link: the token, the request ids, the middleware registry,
// the analytics registries, the records read from the database and the runtime data.
void ResetState();

}  // namespace mv8k::server
