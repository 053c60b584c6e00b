#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/data/buckets/data_bucket.h"

namespace mv8k::server {

// The application's buckets in registration order, found by id ignoring letter case.
class AppDataBucketRegistry {
public:
    // Registering an id twice is a Fault.
    static std::shared_ptr<DataBucket> RegisterBucket(std::string id);
    static void UnregisterBucket(std::string_view id);
    static std::shared_ptr<DataBucket> GetBucket(std::string_view id);
    static const std::vector<std::shared_ptr<DataBucket>>& GetBuckets();
    static void Reset();

private:
    struct State {
        std::vector<std::shared_ptr<DataBucket>> buckets;
        std::unordered_map<std::string, std::shared_ptr<DataBucket>> bucketsById;  // case-folded ids
    };
    static State& Get();
};

}  // namespace mv8k::server
