#include "app/events/game_events_manager.h"

namespace mv8k::app {

int32_t GameEventsManager::GameEventSettings::NextTypeIndex() {
    static int32_t globalTypeIndex = 0;
    return globalTypeIndex++;
}

GameEventsManager::SubscriberList& GameEventsManager::Subscribers(int32_t typeIndex) {
    while (_typeSubscribers.size() <= static_cast<std::size_t>(typeIndex)) _typeSubscribers.emplace_back();
    SubscriberList& list = _typeSubscribers[static_cast<std::size_t>(typeIndex)];
    std::erase_if(list, [](const auto& subscriber) { return !subscriber->alive(); });
    return list;
}

}  // namespace mv8k::app
