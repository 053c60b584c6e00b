#pragma once

namespace mv8k::programs {

// Every layer's types, as the game, the content check and the driver need them.
void RegisterAllTypes();

}  // namespace mv8k::programs
