/*
 * Registers the action queue's types and the UI feature under string names. Each name is a group,
 * a dot and the class name.
 */
#include "meta/actions/action_queue_launch.h"
#include "meta/actions/action_queue_manager.h"
#include "meta/actions/action_storage.h"
#include "meta/actions/meta_action_queue_feature.h"
#include "meta/actions/meta_ui_feature.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterActionsTypes() {
    using namespace registration;
    Add<ActionStorage>("ActionQueue.ActionStorage");
    Add<ActionQueueManager>("ActionQueue.ActionQueueManager");
    Add<MetaActionQueueLauncher>("ActionQueue.MetaActionQueueLauncher");
    Add<ActionQueueLoginHandler>("ActionQueue.ActionQueueLoginHandler");
    Add<StartActionQueueServerMiddlewareProviderInfo>("ActionQueue.StartActionQueueServerMiddlewareProviderInfo");
    Add<ActionQueueFeature>("ActionQueue.ActionQueueFeature");
    // The one type here outside the "ActionQueue" group; its name starts with "UI" although it is
    // registered in the same function.
    Add<MetaUIFeature>("UI.MetaUIFeature");
}

}  // namespace mv8k::meta
