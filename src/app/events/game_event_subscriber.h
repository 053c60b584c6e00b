#pragma once

#include <cstdint>
#include <memory>

#include "app/events/game_event_handler.h"

namespace mv8k::app::detail {

// One subscription on the bus: a handler object or a listener.
struct GameEventSubscriber {
    virtual ~GameEventSubscriber() = default;
    // False once the handler or the listener's target is destroyed: the bus drops it then.
    virtual bool alive() const = 0;

    uint64_t id = 0;  // of its subscription, unique in its manager
};

template <class TEvent>
struct TypedSubscriber : GameEventSubscriber {
    // Calls the handler or listener while it is alive.
    virtual void Handle(const TEvent& eventData) = 0;
};

template <class TEvent>
class HandlerSubscriber final : public TypedSubscriber<TEvent> {
public:
    explicit HandlerSubscriber(IGameEventHandler<TEvent>& handler) : _handler(&handler), _lifetime(handler._lifetime) {}

    bool alive() const override { return !_lifetime.expired(); }
    void Handle(const TEvent& eventData) override {
        if (alive()) _handler->HandleEvent(eventData);
    }

private:
    IGameEventHandler<TEvent>* _handler;
    std::weak_ptr<const HandlerToken> _lifetime;
};

}  // namespace mv8k::app::detail
