#include "foundation/register_types.h"

#include "foundation/pools/register_pool_types.h"
#include "foundation/utils/utility_types.h"

namespace mv8k::foundation {

void RegisterTypes() {
    RegisterPoolTypes();
    RegisterUtilityTypes();
}

}  // namespace mv8k::foundation
