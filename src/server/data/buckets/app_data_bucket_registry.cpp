/*
 * Keeps one process-wide set of buckets in two views, a vector in registration order and a map by
 * case-folded id. Registering and unregistering change both, so they hold the same buckets, and
 * lookups go through the map alone.
 */
#include "server/data/buckets/app_data_bucket_registry.h"

#include <algorithm>

#include "server/data/types/common_meta_utils.h"

namespace mv8k::server {

AppDataBucketRegistry::State& AppDataBucketRegistry::Get() {
    static State state;
    return state;
}

std::shared_ptr<DataBucket> AppDataBucketRegistry::RegisterBucket(std::string id) {
    State& state = Get();
    auto bucket = DataBucket::CreateBucket(id);
    // The map insert comes first: a duplicate id stops here, before the vector could gain a second
    // bucket.
    engine::Check(state.bucketsById.try_emplace(CommonMetaUtils::FoldKey(id), bucket).second,
                  "Bucket \"{}\" is registered already", id);
    state.buckets.push_back(bucket);
    return bucket;
}

void AppDataBucketRegistry::UnregisterBucket(std::string_view id) {
    State& state = Get();
    const auto it = state.bucketsById.find(CommonMetaUtils::FoldKey(id));
    if (it == state.bucketsById.end()) return;
    // The vector goes first, as `it` owns the pointer compared here.
    std::erase(state.buckets, it->second);
    state.bucketsById.erase(it);
}

std::shared_ptr<DataBucket> AppDataBucketRegistry::GetBucket(std::string_view id) {
    const State& state = Get();
    const auto it = state.bucketsById.find(CommonMetaUtils::FoldKey(id));
    return it == state.bucketsById.end() ? nullptr : it->second;
}

const std::vector<std::shared_ptr<DataBucket>>& AppDataBucketRegistry::GetBuckets() {
    return Get().buckets;
}

void AppDataBucketRegistry::Reset() {
    Get() = {};
}

}  // namespace mv8k::server
