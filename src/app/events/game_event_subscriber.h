#pragma once

#include <memory>

#include "app/events/game_event_handler.h"

namespace mv8k::app::detail {

// One subscription on the bus: a handler object or a listener.
struct GameEventSubscriber {
    virtual ~GameEventSubscriber() = default;
    // False once the handler or the listener's target is destroyed: the bus drops it then.
    virtual bool alive() const = 0;
};

template <class TEvent>
struct TypedSubscriber : GameEventSubscriber {
    // Calls the handler or listener while it is alive.
    virtual void Handle(const TEvent& eventData) = 0;
    // The same handler object, or an equal listener, while alive.
    virtual bool SameAs(const TypedSubscriber& probe) const = 0;
};

template <class TEvent>
class HandlerSubscriber final : public TypedSubscriber<TEvent> {
public:
    explicit HandlerSubscriber(IGameEventHandler<TEvent>& handler) : _handler(&handler), _lifetime(handler._lifetime) {}

    bool alive() const override { return !_lifetime.expired(); }
    void Handle(const TEvent& eventData) override {
        if (alive()) _handler->HandleEvent(eventData);
    }
    bool SameAs(const TypedSubscriber<TEvent>& probe) const override {
        const auto* other = dynamic_cast<const HandlerSubscriber*>(&probe);
        return other && other->_handler == _handler && alive();
    }

private:
    IGameEventHandler<TEvent>* _handler;
    std::weak_ptr<const HandlerToken> _lifetime;
};

}  // namespace mv8k::app::detail
