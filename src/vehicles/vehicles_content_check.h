#pragma once

namespace mv8k::vehicles {

// Adds the check of bike content: every record, preset, scheme, mesh and material loads, and every part, effect and
// bike template builds. Its folders are not read as records.
void AddContentChecks();

}  // namespace mv8k::vehicles
