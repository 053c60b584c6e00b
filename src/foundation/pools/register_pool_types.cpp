/*
 * Adds IChangeable to the engine's type registry under a full name and module.
 */
#include "foundation/pools/register_pool_types.h"

#include "engine/core/type_builder.h"
#include "foundation/change/changeable.h"

namespace mv8k::foundation {

void RegisterPoolTypes() {
    engine::Types().Add<IChangeable>("Velmora.Utils.IChangeable", "Velmora.Utils");
}

}  // namespace mv8k::foundation
