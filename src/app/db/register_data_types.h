#pragma once

namespace mv8k::app {

// The database, its records, texts, package and scene records, scene loading and the start-up providers.
void RegisterDataTypes();

}  // namespace mv8k::app
