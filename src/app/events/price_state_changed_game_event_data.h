#pragma once

#include "app/events/game_event_data.h"

namespace mv8k::app {

// The currencies changed, so every shown price may have become affordable or not.
struct PriceStateChangedGameEventData : IGameEventData {};

}  // namespace mv8k::app
