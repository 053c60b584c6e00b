/*
 * Registers the engine's types first and then the foundation layer's pool types.
 */
#include "programs/runtime/register_all_types.h"

#include "engine/register_types.h"
#include "foundation/pools/register_pool_types.h"

namespace mv8k::programs {

void RegisterAllTypes() {
    engine::RegisterTypes();
    foundation::RegisterPoolTypes();
}

}  // namespace mv8k::programs
