/*
 * Sets up the action queue on one node. The bucket and its base type come first, then the
 * components that read and run it.
 */
#include "meta/actions/meta_action_queue_feature.h"

#include "engine/core/type_builder.h"
#include "meta/actions/action_queue_api.h"
#include "meta/actions/action_queue_launch.h"
#include "meta/actions/action_queue_manager.h"
#include "meta/actions/action_storage.h"
#include "meta/core/app_data_bucket_map.h"
#include "server/data/buckets/app_data_bucket_registry.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void ActionQueueFeature::OnConstruct() {
    server::AppDataBucketRegistry::RegisterBucket(ACTIONS_BUCKET);
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    // The API goes first because the storage and the manager look it up on the node in
    // OnConstruct; the launcher in turn looks up those two.
    AddComponent(std::make_shared<ServerActionQueueApi>());
    AddComponent(std::make_shared<ActionStorage>());
    AddComponent(std::make_shared<ActionQueueManager>());
    AddComponent(std::make_shared<MetaActionQueueLauncher>());
    AddComponent(std::make_shared<ActionQueueLoginHandler>());
}

void ActionQueueFeature::OnDeconstruct() {
    // Undoes the registration made in OnConstruct.
    server::AppDataBucketRegistry::UnregisterBucket(ACTIONS_BUCKET);
}

void ActionQueueFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    // Gives the bucket's entries a common base type, which ReloadFromBucket relies on when it
    // casts items to actions.
    settings.SetBucketBaseType<server::ActionDataItemBase>(ACTIONS_BUCKET);
}

void ActionQueueFeature::Describe(engine::TypeBuilder<ActionQueueFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
