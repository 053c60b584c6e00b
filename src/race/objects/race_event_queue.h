#pragma once

#include <functional>
#include <utility>

#include "app/events/game_event_data.h"
#include "app/events/game_events_registry.h"

namespace mv8k::race {

// The race event queue as level objects use it: what a physics callback finds is raised on the game-event
// bus at the queue's next update, not inside the physics step.
class IRaceEventQueue {
public:
    virtual ~IRaceEventQueue() = default;
    virtual void AddEventLauncher(std::function<void()> launch) = 0;

    template <app::GameEvent T>
    void AddGameEvent(T eventData) {
        AddEventLauncher([eventData = std::move(eventData)] { app::GameEventsRegistry::Invoke(eventData); });
    }
};

namespace RaceEventQueue {
// Queues on the race's queue; without a race package (a scene on its own) the event is raised at once.
template <app::GameEvent T>
void Add(T eventData);
}  // namespace RaceEventQueue

}  // namespace mv8k::race

#include "app/components/app_component_registry.h"

namespace mv8k::race::RaceEventQueue {
template <app::GameEvent T>
void Add(T eventData) {
    if (auto queue = app::AppComponentRegistry::Get<IRaceEventQueue>())
        queue->AddGameEvent(std::move(eventData));
    else
        app::GameEventsRegistry::Invoke(std::move(eventData));
}
}  // namespace mv8k::race::RaceEventQueue
