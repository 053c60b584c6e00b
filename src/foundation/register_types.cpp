#include "foundation/register_types.h"

#include "foundation/jobs/async_job_pool.h"
#include "foundation/pools/register_pool_types.h"
#include "foundation/utils/utility_types.h"

namespace mv8k::foundation {

void RegisterTypes() {
    RegisterPoolTypes();
    RegisterUtilityTypes();
}

void ResetState() {
    AsyncJobPool::Reset();
}

}  // namespace mv8k::foundation
