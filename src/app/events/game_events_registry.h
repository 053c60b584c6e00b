#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "app/events/game_event_listener.h"
#include "app/events/game_events_manager.h"

namespace mv8k::app {

// The game's one event bus. Raising an event calls every current subscriber of exactly its type, in subscription
// order, before Invoke returns. Subscribers are handler objects or listeners: a method with its target, or a
// plain function. Subscribe returns the Subscription that ends it: kept as a member, it ends with its owner, and
// a subscriber that is destroyed first is never called again. A listener subscribed twice is called twice.
namespace GameEventsRegistry {

GameEventsManager& Manager();
// A fresh manager with no subscribers; type indices stay. The old manager's subscriptions end with it.
void Reset();

template <GameEvent TEvent>
engine::Subscription Subscribe(IGameEventHandler<TEvent>& handler) {
    return Manager().Subscribe(handler);
}

template <class T, class C, class Arg, class TEvent = std::remove_cvref_t<Arg>>
requires std::derived_from<T, C> && GameEvent<TEvent> engine::Subscription Subscribe(T& target,
                                                                                     void (C::*method)(Arg)) {
    return Manager().Add<TEvent>(
        std::make_shared<detail::MethodListener<TEvent, C, Arg>>(target, method, detail::TargetLifetime::Of(target)));
}

template <class Arg, class TEvent = std::remove_cvref_t<Arg>>
requires GameEvent<TEvent> engine::Subscription Subscribe(void (*function)(Arg)) {
    return Manager().Add<TEvent>(std::make_shared<detail::FunctionListener<TEvent, Arg>>(function));
}

template <GameEvent TEvent>
void Invoke(TEvent eventData) {
    Manager().Invoke(std::move(eventData));
}

}  // namespace GameEventsRegistry

}  // namespace mv8k::app
