/*
 * Keeps an event's handlers in a list that is replaced, not edited, so a delivery under way can go
 * on over the list it holds.
 */
#include "engine/core/event.h"

namespace mv8k::engine::detail {

EventHandlers::EventHandlers() : _entries(std::make_shared<List>()) {}

EventHandlers::~EventHandlers() = default;

uint64_t EventHandlers::Add(std::shared_ptr<void> handler) {
    // Ids start at 1, which leaves 0 to mean no subscription.
    const uint64_t id = ++_nextId;
    auto entries = std::make_shared<List>(*_entries);
    entries->push_back({id, std::move(handler)});
    _entries = std::move(entries);
    return id;
}

void EventHandlers::Remove(uint64_t id) {
    // An unknown id keeps the same list, so a running delivery sees no change.
    if (!Contains(id)) return;
    auto kept = std::make_shared<List>();
    for (const auto& entry : *_entries)
        if (entry.id != id) kept->push_back(entry);
    _entries = std::move(kept);
}

bool EventHandlers::Contains(uint64_t id) const {
    for (const auto& entry : *_entries)
        if (entry.id == id) return true;
    return false;
}

void EventHandlers::Clear() {
    _entries = std::make_shared<List>();
}

}  // namespace mv8k::engine::detail
