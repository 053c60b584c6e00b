#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "app/events/game_event_listener.h"
#include "app/events/game_events_manager.h"

namespace mv8k::app {

// The game's one event bus. Raising an event calls every current subscriber of exactly its type, in subscription
// order, before Invoke returns. Subscribers are handler objects or listeners: a method with its target, or a
// plain function. Equal listeners (the same method on the same target) are one listener, subscribed as often as
// it was subscribed; different listeners are always told apart. Pair each Subscribe with one Unsubscribe;
// subscribers that are destroyed are never called again.
namespace GameEventsRegistry {

GameEventsManager& Manager();
// A fresh manager with no subscribers; type indices stay.
void Reset();

template <GameEvent TEvent>
void Subscribe(IGameEventHandler<TEvent>& handler) {
    Manager().Subscribe(handler);
}
template <GameEvent TEvent>
void Unsubscribe(IGameEventHandler<TEvent>& handler) {
    Manager().Unsubscribe(handler);
}

template <class T, class C, class Arg, class TEvent = std::remove_cvref_t<Arg>>
requires std::derived_from<T, C> && GameEvent<TEvent>
void Subscribe(T& target, void (C::*method)(Arg)) {
    Manager().Add<TEvent>(
        std::make_shared<detail::MethodListener<TEvent, C, Arg>>(target, method, detail::TargetLifetime::Of(target)));
}
template <class T, class C, class Arg, class TEvent = std::remove_cvref_t<Arg>>
requires std::derived_from<T, C> && GameEvent<TEvent>
void Unsubscribe(T& target, void (C::*method)(Arg)) {
    // A type that nothing has numbered yet has no listeners to remove.
    if (!GameEventsManager::GameEventSettings::HasTypeIndex<TEvent>()) return;
    Manager().Remove<TEvent>(
        detail::MethodListener<TEvent, C, Arg>(target, method, detail::TargetLifetime::Of(target)));
}

template <class Arg, class TEvent = std::remove_cvref_t<Arg>>
requires GameEvent<TEvent>
void Subscribe(void (*function)(Arg)) {
    Manager().Add<TEvent>(std::make_shared<detail::FunctionListener<TEvent, Arg>>(function));
}
template <class Arg, class TEvent = std::remove_cvref_t<Arg>>
requires GameEvent<TEvent>
void Unsubscribe(void (*function)(Arg)) {
    if (!GameEventsManager::GameEventSettings::HasTypeIndex<TEvent>()) return;
    Manager().Remove<TEvent>(detail::FunctionListener<TEvent, Arg>(function));
}

template <GameEvent TEvent>
void Invoke(TEvent eventData) {
    Manager().Invoke(std::move(eventData));
}

}  // namespace GameEventsRegistry

}  // namespace mv8k::app
