/*
 * Defines what the meta package sets up at construction: one feature registers the "meta" bucket
 * and removes it again, the other adds the shared components. The type description of RarityInfo
 * is defined here as well.
 */
#include "meta/core/meta_features.h"

#include "app/delayed_events/delayed_event_controller.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/type_builder.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/core/rarity_info.h"
#include "meta/notices/server_error_resolver.h"
#include "server/data/buckets/app_data_bucket_registry.h"

namespace mv8k::meta {

void RuntimeMetaFeature::OnConstruct() {
    // Until this has run, AppDataBucketMap::metaBucket() finds no bucket.
    server::AppDataBucketRegistry::RegisterBucket(META_BUCKET);
}

void RuntimeMetaFeature::OnDeconstruct() {
    // Uses the same constant as the registration, so the two calls stay a pair.
    server::AppDataBucketRegistry::UnregisterBucket(META_BUCKET);
}

void RuntimeMetaFeature::Describe(engine::TypeBuilder<RuntimeMetaFeature>& type) {
    type.Base<app::AssetFeature>();
}

void MetaInitializerFeature::OnConstruct() {
    AddComponent(std::make_shared<app::EngineLoopManager>());
    AddComponent(std::make_shared<app::DelayedEventController>());
    AddComponent(std::make_shared<ServerErrorResolver>());
}

void RarityInfo::Describe(engine::TypeBuilder<RarityInfo>& type) {
    // Describes `index` on top of what the database item base describes.
    type.Base<app::DBItem>().Field("index", &RarityInfo::index);
}

void MetaInitializerFeature::Describe(engine::TypeBuilder<MetaInitializerFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
