/*
 * Stores subscribers in one list per event type and ends them by id. Add stamps the subscriber and
 * returns a Subscription tied to Slots, which passes the id back to Remove. Dead subscribers are
 * purged whenever a type's list is fetched.
 */
#include "app/events/game_events_manager.h"

#include <algorithm>

namespace mv8k::app {

int32_t GameEventsManager::GameEventSettings::NextTypeIndex() {
    static int32_t globalTypeIndex = 0;
    return globalTypeIndex++;
}

struct GameEventsManager::Slots final : engine::detail::EventSlots {
    explicit Slots(GameEventsManager& manager) : manager(manager) {}
    void Remove(uint64_t id) override { manager.Remove(id); }
    GameEventsManager& manager;
};

GameEventsManager::GameEventsManager() : _slots(std::make_shared<Slots>(*this)) {}

GameEventsManager::~GameEventsManager() = default;

engine::Subscription GameEventsManager::Add(int32_t typeIndex,
                                            std::shared_ptr<detail::GameEventSubscriber> subscriber) {
    // The first id is 1, so 0 stays the mark of a subscriber not yet added.
    subscriber->id = ++_nextId;
    Subscribers(typeIndex).push_back(std::move(subscriber));
    return engine::Subscription(_slots, _nextId);
}

// A delivery under way still calls a subscriber that its snapshot holds.
void GameEventsManager::Remove(uint64_t id) {
    // An id does not tell its type, so the lists are searched in turn; one already purged is found
    // nowhere and nothing happens.
    for (auto& list : _typeSubscribers) {
        const auto found =
            std::find_if(list.begin(), list.end(), [id](const auto& subscriber) { return subscriber->id == id; });
        if (found == list.end()) continue;
        list.erase(found);
        return;
    }
}

// With two lists and index 4, three empty lists are appended. Growth may move the lists, so a
// reference returned earlier can dangle.
GameEventsManager::SubscriberList& GameEventsManager::Subscribers(int32_t typeIndex) {
    while (_typeSubscribers.size() <= static_cast<std::size_t>(typeIndex)) _typeSubscribers.emplace_back();
    SubscriberList& list = _typeSubscribers[static_cast<std::size_t>(typeIndex)];
    std::erase_if(list, [](const auto& subscriber) { return !subscriber->alive(); });
    return list;
}

}  // namespace mv8k::app
