// Applying a bucket object of a reply should cost time in proportion to its items. Each run replaces a
// bucket of N items by N others in one complete update ("all": N removals, N creations, N reads).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/json/hash.h"
#include "foundation/json/json_values_utils.h"
#include "server/data/app_data_bucket_registry.h"
#include "server/data/runtime_meta_settings.h"
#include "server/data/server_runtime_meta_utils.h"

namespace {

using namespace mv8k;

class CarItem : public server::DataItem {
public:
    int32_t speed = 0;
};

class CarSerializer final : public server::ITypedDataItemSerializer<CarItem> {
public:
    void Deserialize(CarItem& item, const server::DataItemSerializationContext& context) override {
        item.speed = foundation::JsonValuesUtils::GetInt32(context.json, "speed");
    }
};

// Builds the text of a complete update: Reply(2, "a", 1) holds the keys a0 and a1 with speeds 0
// and 1. The day is put after a literal 0, so it has to be a single digit from 1 to 9.
std::shared_ptr<foundation::Hash> Reply(int64_t count, const std::string& prefix, int day) {
    std::string text =
        "{\"serverTime\":\"2026-01-0" + std::to_string(day) + "T00:00:00Z\",\"meta\":{\"all\":true,\"data\":[";
    for (int64_t i = 0; i < count; ++i) {
        if (i) text += ",";
        text += "{\"key\":\"" + prefix + std::to_string(i) + "\",\"type\":\"car\",\"speed\":" + std::to_string(i) + "}";
    }
    return foundation::Hash::FromString(text + "]}}");
}

void ApplyReply(benchmark::State& state) {
    // The name has to match the "type" that Reply writes into each item.
    server::AppRuntimeMetaSettings::settings().SetupItem<CarItem>("car", std::make_shared<CarSerializer>());
    auto bucket = server::AppDataBucketRegistry::RegisterBucket("meta");
    const auto first = Reply(state.range(0), "a", 1);
    // The prefixes give the two replies no key in common, so the second replaces every item, and
    // its day is later than the first's.
    const auto second = Reply(state.range(0), "b", 2);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous round ended with the later reply, so the update time goes back to 0 before
        // the earlier one is loaded. This refill is not timed.
        bucket->SetUpdatedAt(0);
        server::ServerRuntimeMetaUtils::LoadBuckets(first);
        state.ResumeTiming();
        server::ServerRuntimeMetaUtils::LoadBuckets(second);
        benchmark::DoNotOptimize(bucket->Count());
    }
    state.SetComplexityN(state.range(0));
    // Both registries are shared by the process, so they are reset before the next size runs.
    server::AppDataBucketRegistry::Reset();
    server::AppRuntimeMetaSettings::Reset();
}

BENCHMARK(ApplyReply)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
