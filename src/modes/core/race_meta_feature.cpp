/*
 * Registers the race reward actions and adds the components that every race mode shares, and also
 * describes the UI map that names the two reward screens.
 */
#include "modes/core/race_meta_feature.h"

#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"
#include "modes/core/race_meta_manager.h"
#include "modes/core/race_meta_ui_map.h"
#include "modes/core/race_settings_manager.h"
#include "modes/rewards/race_reward_controllers.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::modes {

namespace {

// Each entry ties an action's type name to its serializer and controller. Both setup methods build
// from this list, so an action cannot be readable from the data yet lack its controller.
server::FeatureItems RaceMetaItems() {
    return server::FeatureItems()
        .Action<RaceRewardActionDataItemSerializer, RaceRewardActionController>("ExpRewardAction")
        .Action<RaceBonusRewardActionDataItemSerializer, RaceBonusRewardActionController>("RaceBonusAction");
}

}  // namespace

void RaceMetaFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // Added before RaceMetaManager, whose OnConstruct looks for an IRaceMetaApi on the node.
    AddComponent(std::make_shared<ServerRaceMetaApi>());
    AddComponent(std::make_shared<RaceMetaManager>());
    AddComponent(std::make_shared<RaceSettingsManager>());
}

void RaceMetaFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    RaceMetaItems().SetupRuntimeMeta(settings);
}

void RaceMetaFeature::SetupActionQueue(server::ActionControllerList& list) {
    RaceMetaItems().SetupActionQueue(list);
}

void RaceMetaFeature::Describe(engine::TypeBuilder<RaceMetaFeature>& type) {
    type.Base<app::AssetFeature>();
}

void RaceMetaUIMap::Describe(engine::TypeBuilder<RaceMetaUIMap>& type) {
    using T = RaceMetaUIMap;
    type.Base<app::DBItem>().Base<forms::IUIMap>();
    // The string names the field in the stored data and the pointer says where it goes, so the two
    // must stay paired.
    forms::UIMapUtils::ScreenReference(type, "_raceRewardScreenReference", &T::_raceRewardScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_raceRewardBonusScreenReference", &T::_raceRewardBonusScreenReference);
}

}  // namespace mv8k::modes
