/*
 * Looks each bucket up by its name on every call and keeps no pointer, so the answer follows the
 * current registration.
 */
#include "meta/core/app_data_bucket_map.h"

#include "server/data/buckets/app_data_bucket_registry.h"

namespace mv8k::meta::AppDataBucketMap {

std::shared_ptr<server::DataBucket> metaBucket() {
    return server::AppDataBucketRegistry::GetBucket(META_BUCKET);
}

std::shared_ptr<server::DataBucket> actionsBucket() {
    return server::AppDataBucketRegistry::GetBucket(ACTIONS_BUCKET);
}

}  // namespace mv8k::meta::AppDataBucketMap
