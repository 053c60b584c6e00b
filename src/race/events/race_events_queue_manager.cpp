/*
 * Drains a first-in, first-out queue of deferred events in each loop update. The component joins
 * the loop manager when constructed and leaves it when deconstructed.
 */
#include "race/events/race_events_queue_manager.h"

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/type_builder.h"

namespace mv8k::race {

void RaceEventsQueueManager::AddEventLauncher(std::shared_ptr<EventLauncherBase> launcher) {
    if (launcher) _launchers.push_back(std::move(launcher));
}

void RaceEventsQueueManager::Update() {
    // Handlers may queue more; those go out in this same update, after the ones before them.
    while (!_launchers.empty()) {
        // The launcher leaves the queue before it runs, so handlers may append to the deque while
        // it is at work.
        std::shared_ptr<EventLauncherBase> launcher = std::move(_launchers.front());
        _launchers.pop_front();
        launcher->Launch();
        // Dispose resets the event data and returns the launcher to its pool, so it has to follow
        // Launch.
        launcher->Dispose();
    }
}

void RaceEventsQueueManager::OnConstruct() {
    if (auto owner = node()) _loopManager = owner->GetComponent<app::EngineLoopManager>();
    if (_loopManager) _loopManager->AddUpdatable(*this);
}

void RaceEventsQueueManager::OnDeconstruct() {
    if (_loopManager) _loopManager->RemoveUpdatable(*this);
    _loopManager = nullptr;
    // Events still waiting are dropped without being raised.
    _launchers.clear();
}

void RaceEventsQueueManager::Describe(engine::TypeBuilder<RaceEventsQueueManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
