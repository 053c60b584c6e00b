#include "server/data/buckets/server_runtime_meta_utils.h"

#include <exception>

#include "engine/core/log.h"
#include "foundation/json/json_values_utils.h"
#include "server/data/buckets/app_data_bucket_registry.h"
#include "server/data/buckets/data_bucket_utils.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::server::ServerRuntimeMetaUtils {

namespace Json = foundation::JsonValuesUtils;

namespace {
// Installs a bucket's default factory for one update and takes it out again on every way out.
class DefaultFactoryScope {
public:
    DefaultFactoryScope(TypeMapDataItemJsonFactory& factory, TypeMapDataItemJsonFactory::Factory fallback)
        : _factory(factory) {
        _factory.SetDefaultFactory(std::move(fallback));
    }
    ~DefaultFactoryScope() { _factory.SetDefaultFactory(nullptr); }
    DefaultFactoryScope(const DefaultFactoryScope&) = delete;
    DefaultFactoryScope& operator=(const DefaultFactoryScope&) = delete;

private:
    TypeMapDataItemJsonFactory& _factory;
};
}  // namespace

int64_t ReadServerTime(const std::shared_ptr<foundation::Hash>& reply) {
    return Json::GetDateTime(reply, "serverTime").ToUniversalTime().ticks;
}

void LoadBuckets(const std::shared_ptr<foundation::Hash>& reply) {
    if (!reply) return;
    const int64_t serverTime = ReadServerTime(reply);
    const auto buckets = AppDataBucketRegistry::GetBuckets();  // a copy: observers may register buckets
    for (const auto& bucket : buckets) LoadBucket(bucket, reply, serverTime);
}

void LoadBucket(const std::shared_ptr<DataBucket>& bucket, const std::shared_ptr<foundation::Hash>& reply,
                int64_t serverTime) {
    const foundation::JsonValue* value = reply->Find(bucket->bucketId);
    if (!value) return;
    const auto* object = value->TryGet<std::shared_ptr<foundation::Hash>>();
    if (!object || !*object) {
        engine::Log::Error("Bucket \"{0}\" of the reply is no object", bucket->bucketId);
        return;
    }
    RuntimeMetaSettings& settings = AppRuntimeMetaSettings::settings();
    DefaultFactoryScope scope(settings.dataItemJsonFactory(), settings.GetBucketDefaultFactory(bucket->bucketId));
    try {
        DataBucketUtils::UpdateBucketFromJson(
            bucket, DataBucketSerializationContext{*object, Json::GetBool(*object, "all"), serverTime,
                                                   &settings.dataItemJsonFactory(), &settings.commandItemProvider(),
                                                   &settings.commandItemSerializer()});
    } catch (const std::exception& error) {
        engine::Log::Error("Bucket \"{0}\" was not fully updated: {1}", bucket->bucketId, error.what());
    }
}

void DeserializeDataItemsFromServerResult(const std::shared_ptr<foundation::Hash>& reply,
                                          std::vector<std::shared_ptr<IDataItem>>& result) {
    if (!reply) return;
    if (auto child = Json::GetChild(reply, "result")) DeserializeChildrenDataItems(child, "items", result);
}

void DeserializeChildrenDataItems(const std::shared_ptr<foundation::Hash>& json, std::string_view key,
                                  std::vector<std::shared_ptr<IDataItem>>& result) {
    RuntimeMetaSettings& settings = AppRuntimeMetaSettings::settings();
    TypeMapDataItemJsonFactory& factory = settings.dataItemJsonFactory();
    for (const std::shared_ptr<foundation::Hash>& object : Json::GetChildren(json, std::string(key))) {
        if (!object) continue;
        auto item = DataBucketUtils::CreateItemFromJson(object, factory);
        if (!item) continue;
        DataBucketUtils::DeserializeItemFromJson(
            DataItemSerializationContext{nullptr, object, &settings.commandItemProvider(),
                                         &settings.commandItemSerializer()},
            factory, *item);
        result.push_back(std::move(item));
    }
}

}  // namespace mv8k::server::ServerRuntimeMetaUtils
