/*
 * Gives a feature the controller list that the action queue plays from, with a fallback controller
 * already in it.
 */
#include "server/actions/action_queue_feature.h"

#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/unknown_action_controller.h"

namespace mv8k::server {

void ActionQueueBaseSetup::OnConstruct() {
    auto list = node()->GetComponent<ActionControllerList>();
    engine::Check(list != nullptr, "The action queue needs its controller list");
    list->AddActionController<ActionDataItemBase>(std::make_shared<UnknownActionController>());
}

void ActionQueueFeature::OnConstruct() {
    // The list goes first: ActionQueueBaseSetup looks it up on the node in its own OnConstruct and
    // fails its check without it.
    AddComponent(std::make_shared<ActionControllerList>());
    AddComponent(std::make_shared<ActionQueueBaseSetup>());
}

void ActionQueueFeature::Describe(engine::TypeBuilder<ActionQueueFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::server
