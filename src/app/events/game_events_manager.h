#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/events/game_event_subscriber.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::app {

// Ordered subscriber lists, one per event type, found by a dense index given to each type on its first use.
// Delivery walks a snapshot: subscribers may subscribe, unsubscribe and raise events while they are called, and
// a nested delivery completes before the outer one goes on. Main thread only.
class GameEventsManager {
public:
    // Numbers event types in the order of their first use in the process; a number is never reused.
    struct GameEventSettings {
        template <class TEvent>
        requires std::derived_from<TEvent, IGameEventData>
        static int32_t GetTypeIndex() {
            if (_typeIndex<TEvent> < 0) _typeIndex<TEvent> = NextTypeIndex();
            return _typeIndex<TEvent>;
        }
        template <class TEvent>
        static bool HasTypeIndex() {
            return _typeIndex<TEvent> >= 0;
        }

    private:
        static int32_t NextTypeIndex();
        template <class TEvent>
        static inline int32_t _typeIndex = -1;
    };

    // Duplicates are allowed: a handler subscribed twice is called twice.
    template <GameEvent TEvent>
    void Subscribe(IGameEventHandler<TEvent>& handler) {
        Add<TEvent>(std::make_shared<detail::HandlerSubscriber<TEvent>>(handler));
    }
    // Removes the earliest subscription of this very handler object, if any.
    template <GameEvent TEvent>
    void Unsubscribe(IGameEventHandler<TEvent>& handler) {
        Remove<TEvent>(detail::HandlerSubscriber<TEvent>(handler));
    }

    // Calls every current subscriber of exactly this type, in subscription order, with the one copy held here.
    // A subscriber that throws ends the delivery; the exception goes on to the caller.
    template <GameEvent TEvent>
    void Invoke(TEvent eventData);

    template <GameEvent TEvent>
    void Add(std::shared_ptr<detail::TypedSubscriber<TEvent>> subscriber) {
        Subscribers(GameEventSettings::GetTypeIndex<TEvent>()).push_back(std::move(subscriber));
    }
    // Removes the earliest subscription that is the same as `probe`.
    template <GameEvent TEvent>
    void Remove(const detail::TypedSubscriber<TEvent>& probe);

private:
    using SubscriberList = std::vector<std::shared_ptr<detail::GameEventSubscriber>>;

    // The live list of a type, with the subscriptions of destroyed subscribers dropped.
    SubscriberList& Subscribers(int32_t typeIndex);

    std::vector<SubscriberList> _typeSubscribers;
};

template <GameEvent TEvent>
void GameEventsManager::Invoke(TEvent eventData) {
    auto snapshot = foundation::ListPoolUtils::Get<std::shared_ptr<detail::GameEventSubscriber>>();
    const SubscriberList& current = Subscribers(GameEventSettings::GetTypeIndex<TEvent>());
    snapshot.list().assign(current.begin(), current.end());
    for (const auto& subscriber : snapshot.list())
        static_cast<detail::TypedSubscriber<TEvent>&>(*subscriber).Handle(eventData);
}

template <GameEvent TEvent>
void GameEventsManager::Remove(const detail::TypedSubscriber<TEvent>& probe) {
    SubscriberList& list = Subscribers(GameEventSettings::GetTypeIndex<TEvent>());
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (static_cast<const detail::TypedSubscriber<TEvent>&>(**it).SameAs(probe)) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace mv8k::app
