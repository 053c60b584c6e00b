#pragma once

#include <memory>

#include "server/data/buckets/data_bucket.h"

namespace mv8k::meta {

inline constexpr const char* META_BUCKET = "meta";
inline constexpr const char* ACTIONS_BUCKET = "actions";

// The two runtime buckets of the meta game; null while not registered.
namespace AppDataBucketMap {
std::shared_ptr<server::DataBucket> metaBucket();
std::shared_ptr<server::DataBucket> actionsBucket();
}  // namespace AppDataBucketMap

}  // namespace mv8k::meta
