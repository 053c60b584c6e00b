/*
 * Assembles the daily tasks: it applies the runtime meta settings, adds the API and the manager,
 * and registers the serializer that reads their server item.
 */
#include "modes/daily/daily_task_feature.h"

#include "engine/core/type_builder.h"
#include "modes/daily/daily_task_manager.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

void DailyTaskFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    // Added before the manager, whose OnConstruct looks up IDailyTaskApi and fails its check
    // without it.
    AddComponent(std::make_shared<ServerDailyTaskApi>());
    AddComponent(std::make_shared<DailyTaskManager>());
}

void DailyTaskFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    server::FeatureItems()
        .Item<DailyTaskFeatureDataItemSerializer>(ServerDailyTaskApi::FEATURE_NAME)
        .SetupRuntimeMeta(settings);
}

void DailyTaskFeature::Describe(engine::TypeBuilder<DailyTaskFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
