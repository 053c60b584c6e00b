#pragma once

namespace mv8k::race {

// The checks of the race's content: its own folder, whose levels and screens are templates, built there; and the
// levels folder, whose meshes, materials and clips load and whose shared templates and sample levels build (it is
// not read as records).
void AddContentChecks();

}  // namespace mv8k::race
