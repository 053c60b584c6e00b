#pragma once

namespace mv8k::programs {

// Every layer's types, as the game, the content check and the driver need them.
void RegisterAllTypes();
// Makes content loadable: scenes, templates and every kind of asset. Again after each reset of the engine.
void InstallContent();
// Forgets every layer's process-wide state, highest layer first, ending with the engine's.
void ResetAllState();

}  // namespace mv8k::programs
