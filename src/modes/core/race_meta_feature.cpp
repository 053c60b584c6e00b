#include "modes/core/race_meta_feature.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "modes/core/race_meta_manager.h"
#include "modes/core/race_meta_ui_map.h"
#include "modes/core/race_settings_manager.h"
#include "modes/rewards/race_reward_controllers.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

void RaceMetaFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<ServerRaceMetaApi>());
    AddComponent(std::make_shared<RaceMetaManager>());
    AddComponent(std::make_shared<RaceSettingsManager>());
}

void RaceMetaFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    settings.SetupItem<RaceRewardActionDataItem>(
        "ExpRewardAction", std::shared_ptr<server::ITypedDataItemSerializer<RaceRewardActionDataItem>>(
                               std::make_shared<RaceRewardActionDataItemSerializer>()));
    settings.SetupItem<RaceBonusRewardActionDataItem>(
        "RaceBonusAction", std::shared_ptr<server::ITypedDataItemSerializer<RaceBonusRewardActionDataItem>>(
                               std::make_shared<RaceBonusRewardActionDataItemSerializer>()));
}

void RaceMetaFeature::SetupActionQueue(server::ActionControllerList& list) {
    list.AddActionController<RaceRewardActionDataItem>(std::make_shared<RaceRewardActionController>());
    list.AddActionController<RaceBonusRewardActionDataItem>(std::make_shared<RaceBonusRewardActionController>());
}

void RaceMetaFeature::Describe(engine::TypeBuilder<RaceMetaFeature>& type) {
    type.Base<app::AssetFeature>();
}

void RaceMetaUIMap::Describe(engine::TypeBuilder<RaceMetaUIMap>& type) {
    type.Base<app::DBItem>();
    app::ReferenceField(type, "_raceRewardScreenReference", &RaceMetaUIMap::_raceRewardScreenReference);
    app::ReferenceField(type, "_raceRewardBonusScreenReference", &RaceMetaUIMap::_raceRewardBonusScreenReference);
}

}  // namespace mv8k::modes
