#pragma once

#include <memory>

#include "app/events/game_event_data.h"

namespace mv8k::app {

namespace detail {
struct HandlerToken {};
template <class TEvent>
class HandlerSubscriber;
}  // namespace detail

// A handler object of one event type; a class may be the handler of several. The bus refers to it without owning
// it, and does not call it once it is destroyed.
template <class TEvent>
class IGameEventHandler {
public:
    virtual ~IGameEventHandler() = default;
    virtual void HandleEvent(const TEvent& eventData) = 0;

protected:
    IGameEventHandler() = default;
    // A copy is another handler, with a lifetime of its own.
    IGameEventHandler(const IGameEventHandler&) {}
    IGameEventHandler& operator=(const IGameEventHandler&) { return *this; }

private:
    friend class detail::HandlerSubscriber<TEvent>;
    std::shared_ptr<const detail::HandlerToken> _lifetime = std::make_shared<const detail::HandlerToken>();
};

}  // namespace mv8k::app
