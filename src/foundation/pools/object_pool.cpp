/*
 * Writes the error that ObjectPool reports when the object on top is released again.
 */
#include "foundation/pools/object_pool.h"

#include "engine/core/log.h"

namespace mv8k::foundation::detail {

void LogRepeatedRelease() {
    engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
}

}  // namespace mv8k::foundation::detail
