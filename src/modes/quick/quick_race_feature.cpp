#include "modes/quick/quick_race_feature.h"

#include "engine/core/type_builder.h"
#include "modes/quick/quick_race_actions.h"
#include "modes/quick/quick_race_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

namespace {

template <class T, class S>
void Setup(server::RuntimeMetaSettings& settings, const char* key) {
    settings.SetupItem<T>(key, std::shared_ptr<server::ITypedDataItemSerializer<T>>(std::make_shared<S>()));
}

}  // namespace

void QuickRaceFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<ServerQuickRaceApi>());
    AddComponent(std::make_shared<QuickRaceManager>());
}

void QuickRaceFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    Setup<QuickRaceFeatureDataItem, QuickRaceFeatureDataItemSerializer>(settings, "QuickRaceFeature");
    Setup<QuickRaceRewardActionDataItem, QuickRaceRewardActionDataItemSerializer>(settings, "QuickRace$Reward");
    Setup<QuickRaceLoseActionDataItem, QuickRaceLoseActionDataItemSerializer>(settings, "QuickRace$Fail");
}

void QuickRaceFeature::SetupActionQueue(server::ActionControllerList& list) {
    list.AddActionController<QuickRaceRewardActionDataItem>(std::make_shared<QuickRaceRewardActionController>());
    list.AddActionController<QuickRaceLoseActionDataItem>(std::make_shared<QuickRaceLoseActionController>());
}

void QuickRaceFeature::Describe(engine::TypeBuilder<QuickRaceFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
