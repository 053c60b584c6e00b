#pragma once

namespace mv8k::race {

// The level objects, under their names for content.
void RegisterObjectTypes();

}  // namespace mv8k::race
