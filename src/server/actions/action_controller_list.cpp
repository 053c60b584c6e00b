/*
 * Routes an action to the controller of its class, or to the unknown-action job when there is
 * none.
 */
#include "server/actions/action_controller_list.h"

#include "server/actions/unknown_action_controller.h"

namespace mv8k::server {

std::shared_ptr<ActionJob> ActionControllerList::StartAction(const std::shared_ptr<IActionData>& action) {
    // Must come first, as the lookup below dereferences the action.
    engine::Check(action != nullptr, "Value cannot be null. (Parameter 'action')");
    if (auto controller = FindController(*action)) return controller->Start(action);
    return UnknownActionController::CreateJob(action);
}

}  // namespace mv8k::server
