#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/json/hash.h"
#include "server/data/buckets/data_bucket.h"

namespace mv8k::server::ServerRuntimeMetaUtils {

// Applies "serverTime" and the object of every registered bucket of a reply, in registration order. No
// reply stalls the caller: a bucket that is no object, and a failure while one is applied, are logged and
// that bucket is left as the failure left it.
void LoadBuckets(const std::shared_ptr<foundation::Hash>& reply);
void LoadBucket(const std::shared_ptr<DataBucket>& bucket, const std::shared_ptr<foundation::Hash>& reply,
                int64_t serverTime);
// The reply's "serverTime" in UTC ticks; year 1 when missing.
int64_t ReadServerTime(const std::shared_ptr<foundation::Hash>& reply);
// Loose items of a reply's "result" "items", read with their readers; they belong to no bucket.
void DeserializeDataItemsFromServerResult(const std::shared_ptr<foundation::Hash>& reply,
                                          std::vector<std::shared_ptr<IDataItem>>& result);
void DeserializeChildrenDataItems(const std::shared_ptr<foundation::Hash>& json, std::string_view key,
                                  std::vector<std::shared_ptr<IDataItem>>& result);

}  // namespace mv8k::server::ServerRuntimeMetaUtils
