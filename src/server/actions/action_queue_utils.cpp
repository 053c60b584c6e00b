/*
 * Finds the queue's launcher and controller list in the component registry, for callers that hold
 * neither.
 */
#include "server/actions/action_queue_utils.h"

#include "app/components/app_component_registry.h"
#include "server/actions/action_controller_list.h"

namespace mv8k::server::ActionQueueUtils {

void StartActionQueue(bool restart) {
    auto launcher = app::AppComponentRegistry::Get<IActionQueueLauncher>();
    // Without a launcher the request is dropped silently, whereas a missing controller list fails
    // the check in ApplyActionQueueSettings.
    if (!launcher) return;
    if (restart) launcher->StopQueue();
    launcher->StartQueue();
}

void ApplyActionQueueSettings(IActionQueueSettingsProvider& provider) {
    auto list = app::AppComponentRegistry::Get<ActionControllerList>();
    engine::Check(list != nullptr, "No action controller list is registered");
    provider.SetupActionQueue(*list);
}

}  // namespace mv8k::server::ActionQueueUtils
