/*
 * Keeps delayed events in add order under rising ids, while the controller takes ready ones
 * straight out through events().
 */
#include "app/delayed_events/delayed_event_container.h"

#include <algorithm>
#include <utility>

#include "app/disposable.h"
#include "engine/core/fault.h"

namespace mv8k::app {

int32_t DelayedEventContainer::AddEvent(std::shared_ptr<IDelayedEvent> delayedEvent) {
    engine::Check(delayedEvent != nullptr, "AddEvent needs an event");
    // Clear leaves this counter alone, so an id kept from before a reuse does not match a newer
    // event.
    const int32_t id = _eventIndex++;
    _events.push_back({id, std::move(delayedEvent)});
    return id;
}

bool DelayedEventContainer::RemoveEvent(int32_t id) {
    const auto it = std::ranges::find_if(_events, [id](const EventData& entry) { return entry.id == id; });
    if (it == _events.end()) return false;
    // Unlike Clear, this does not dispose the event.
    _events.erase(it);
    return true;
}

void DelayedEventContainer::Clear() {
    // Taken out first: a dispose that adds an event keeps it.
    const auto events = std::exchange(_events, {});
    for (const auto& entry : events)
        if (auto* disposable = dynamic_cast<IDisposable*>(entry.delayedEvent.get())) disposable->Dispose();
}

}  // namespace mv8k::app
