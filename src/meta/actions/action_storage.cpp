/*
 * Holds the action list that the queue reads in groups. Reload hands this storage to the API,
 * which fills it through SetActions.
 */
#include "meta/actions/action_storage.h"

#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "meta/actions/action_queue_api.h"

namespace mv8k::meta {

void ActionStorage::OnConstruct() {
    _actionQueueApi = node()->GetComponent<IActionQueueApi>();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ActionStorage::Reload(const server::DataObserverInput& input) {
    return _actionQueueApi->Reload(input, *this);
}

void ActionStorage::GetNextActionGroup(std::deque<std::shared_ptr<server::IActionData>>& queue) {
    // Front needs a non-empty list; with no actions the caller's queue is left untouched.
    if (_actions.empty()) return;
    const auto group = _actions.front()->groupId();
    for (const auto& action : _actions) {
        if (action->groupId() != group) break;
        // Actions are appended and also stay in the storage until Remove. With group ids 7, 7, 9,
        // 7 the first two are taken; the last 7 is not part of the leading run.
        queue.push_back(action);
    }
}

void ActionStorage::Describe(engine::TypeBuilder<ActionStorage>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
