#pragma once

namespace mv8k::app {

// The database, its records, texts, package and scene records, scene loading and the start-up providers.
void RegisterDataTypes();
// Forgets the database, the texts and the caches of implementations, for a new boot in the same process.
void ResetDataState();

}  // namespace mv8k::app
