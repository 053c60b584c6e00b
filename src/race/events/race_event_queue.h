#pragma once

#include <utility>

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "race/events/race_events_queue_manager.h"

namespace mv8k::race::RaceEventQueue {

// What a physics callback finds goes onto the race's event queue, raised at its next update; without a race
// package (a scene on its own) the event is raised at once.
template <app::GameEvent T>
void Add(T eventData) {
    if (auto queue = app::AppComponentRegistry::Get<RaceEventsQueueManager>())
        queue->AddGameEvent(std::move(eventData));
    else
        app::GameEventsRegistry::Invoke(std::move(eventData));
}

}  // namespace mv8k::race::RaceEventQueue
