#pragma once

#include <concepts>
#include <type_traits>

namespace mv8k::app {

// Marker of an event structure sent through GameEventsRegistry. The event's type is its channel; its fields
// are the payload. Name events with the suffix GameEventData.
struct IGameEventData {};

template <class T>
concept GameEvent = std::derived_from<T, IGameEventData> && std::is_class_v<T> && std::copy_constructible<T>;

}  // namespace mv8k::app
