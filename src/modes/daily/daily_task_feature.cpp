#include "modes/daily/daily_task_feature.h"

#include "engine/core/type_builder.h"
#include "modes/daily/daily_task_manager.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

void DailyTaskFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    AddComponent(std::make_shared<ServerDailyTaskApi>());
    AddComponent(std::make_shared<DailyTaskManager>());
}

void DailyTaskFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    settings.SetupItem<DailyTaskFeatureDataItem>(
        ServerDailyTaskApi::FEATURE_NAME, std::shared_ptr<server::ITypedDataItemSerializer<DailyTaskFeatureDataItem>>(
                                              std::make_shared<DailyTaskFeatureDataItemSerializer>()));
}

void DailyTaskFeature::Describe(engine::TypeBuilder<DailyTaskFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
