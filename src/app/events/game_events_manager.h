#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/events/game_event_subscriber.h"
#include "engine/core/event.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::app {

// Ordered subscriber lists, one per event type, found by a dense index given to each type on its first use.
// Delivery walks a snapshot: subscribers may subscribe, unsubscribe and raise events while they are called, and
// a nested delivery completes before the outer one goes on. Each subscription is ended by the Subscription it
// returned. Main thread only.
class GameEventsManager {
public:
    GameEventsManager();
    GameEventsManager(const GameEventsManager&) = delete;
    GameEventsManager& operator=(const GameEventsManager&) = delete;
    ~GameEventsManager();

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

    // Duplicates are allowed: a handler subscribed twice is called twice, until both subscriptions end.
    template <GameEvent TEvent>
    engine::Subscription Subscribe(IGameEventHandler<TEvent>& handler) {
        return Add<TEvent>(std::make_shared<detail::HandlerSubscriber<TEvent>>(handler));
    }

    // Calls every current subscriber of exactly this type, in subscription order, with the one copy held here.
    // A subscriber that throws ends the delivery; the exception goes on to the caller.
    template <GameEvent TEvent>
    void Invoke(TEvent eventData);

    template <GameEvent TEvent>
    engine::Subscription Add(std::shared_ptr<detail::TypedSubscriber<TEvent>> subscriber) {
        return Add(GameEventSettings::GetTypeIndex<TEvent>(), std::move(subscriber));
    }

private:
    using SubscriberList = std::vector<std::shared_ptr<detail::GameEventSubscriber>>;
    struct Slots;

    engine::Subscription Add(int32_t typeIndex, std::shared_ptr<detail::GameEventSubscriber> subscriber);
    void Remove(uint64_t id);
    // The live list of a type, with the subscriptions of destroyed subscribers dropped.
    SubscriberList& Subscribers(int32_t typeIndex);

    std::vector<SubscriberList> _typeSubscribers;
    std::shared_ptr<Slots> _slots;  // what the subscriptions end through; goes with the manager
    uint64_t _nextId = 0;
};

template <GameEvent TEvent>
void GameEventsManager::Invoke(TEvent eventData) {
    auto snapshot = foundation::ListPoolUtils::Get<std::shared_ptr<detail::GameEventSubscriber>>();
    const SubscriberList& current = Subscribers(GameEventSettings::GetTypeIndex<TEvent>());
    snapshot.list().assign(current.begin(), current.end());
    for (const auto& subscriber : snapshot.list())
        static_cast<detail::TypedSubscriber<TEvent>&>(*subscriber).Handle(eventData);
}

}  // namespace mv8k::app
