/*
 * Assembles the storyline feature: it ties the server's item, action and command names to their
 * serializers and controllers, then adds the components that run the map. Construction applies the
 * runtime meta and action queue settings first and adds the API and the manager after them. Both
 * setup methods draw on the same list of items, so a new server item needs to be added in just one
 * place.
 */
#include "modes/storyline/storyline_feature.h"

#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "meta/restrictions/restriction_controller_list.h"
#include "modes/storyline/storyline_actions.h"
#include "modes/storyline/storyline_manager.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"
#include "server/simulator/simulated_apis.h"

namespace mv8k::modes {

namespace {

// Builds a new list on each call and keeps nothing between calls. The strings are the type names
// used in the server's data, so they must match it exactly.
server::FeatureItems StorylineItems() {
    // Levels and race rewards both carry tasks, so the same task serializer is given to both.
    const auto tasks = StorylineItemUtils::CreateTaskSerializer();
    using OpenMapSerializer = server::ActionDataItemBaseSerializer<OpenStorylineMapActionDataItem>;
    return server::FeatureItems()
        .Item<MapLevelDataItemSerializer>("Level", tasks)
        .Item<StorylineFeatureDataItemSerializer>("Storyline")
        .Action<StorylineRaceFinishActionDataItemSerializer, StorylineRaceFinishActionController>("StorylineReward",
                                                                                                  tasks)
        .Action<OpenMapSerializer, OpenStorylineMapActionController>("OpenStorylineMenuScreenAction")
        .Command<StorylineLevelCompleteDataCommandItemSerializer>("levelCompletedCondition");
}

}  // namespace

void StorylineFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // Without a controller list only the level restriction goes unregistered; the rest of the
    // feature is still built.
    if (auto restrictions = app::AppComponentRegistry::Get<meta::RestrictionControllerList>())
        restrictions->AddController<StorylineLevelCompleteRestrictionData>(
            std::make_shared<StorylineLevelCompleteRestrictionController>());
    AddComponent(std::make_shared<MapLevelRestrictionComponent>());
    // Chosen on the developer panel (F9), the generated test map stands in for the server's, from the next start.
    if (server::SimulatedApis::IsChosen("Storyline"))
        AddComponent(std::make_shared<SimulatorStorylineApi>());
    else
        AddComponent(std::make_shared<ServerStorylineApi>());
    AddComponent(std::make_shared<StorylineManager>());
}

void StorylineFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    StorylineItems().SetupRuntimeMeta(settings);
}

void StorylineFeature::SetupActionQueue(server::ActionControllerList& list) {
    StorylineItems().SetupActionQueue(list);
}

void StorylineFeature::Describe(engine::TypeBuilder<StorylineFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
